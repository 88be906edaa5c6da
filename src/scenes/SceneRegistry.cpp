/*
 * Ties each scene's build index and name to a function that builds it. The shorter RegisterAll
 * makes the sounds and hands over to the longer one, which settles the defaults, applies the
 * launch-wide tuning and then registers the scenes. The build functions capture shared pointers by
 * value, so the sounds, tuning, catalogue and layout live as long as a function that uses them.
 */
#include "scenes/SceneRegistry.h"

#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/GameScene.h"
#include "scenes/SoundBank.h"
#include "scenes/TuningReader.h"
#include "scenes/game/StoryRig.h"
#include "scenes/lab/LabScene.h"
#include "scenes/prototypes/HexScene.h"
#include "scenes/prototypes/ModulesScene.h"
#include "scenes/prototypes/PrototypesScene.h"
#include "scenes/title/TitleScene.h"
#include "traps/FlameThrower.h"

void SceneRegistry::RegisterAll(Application& app, std::shared_ptr<const LabLayout> lab,
                                const StoryCatalogue& storyCatalogue, std::shared_ptr<const Tuning> tuning) {
    RegisterAll(app, SoundBank::Build(), std::move(lab), storyCatalogue, std::move(tuning));
}

void SceneRegistry::RegisterAll(Application& app, const std::shared_ptr<const SoundBank>& sounds,
                                std::shared_ptr<const LabLayout> lab, const StoryCatalogue& storyCatalogue,
                                std::shared_ptr<const Tuning> tuning) {
    const StoryCatalogue catalogue = storyCatalogue ? storyCatalogue : StoryRig::Read({});
    // Has to come before tuning is dereferenced below and before the build functions copy it, so
    // that none of them holds null.
    if (!tuning) tuning = TuningReader::Shipped();
    // fireDamage is static, so the latest RegisterAll decides it, for scenes registered earlier
    // too.
    FlameThrower::fireDamage = tuning->traps.flameThrowers.damage;
    app.tuningFile = tuning->file;
    app.RegisterScene(TitleScene::kBuildIndex, TitleScene::kName, [sounds, tuning](Scene& scene) {
        TitleScene::Build(scene, sounds, GameScene::kBuildIndex, tuning);
    });
    app.RegisterScene(GameScene::kBuildIndex, GameScene::kName, [sounds, catalogue, tuning](Scene& scene) {
        GameScene::Build(scene, sounds, catalogue, tuning);
    });
    // This check is what lets the build function dereference lab without one of its own.
    if (lab) {
        app.RegisterScene(LabScene::kBuildIndex, LabScene::kName,
                          [sounds, lab, catalogue, tuning](Scene& scene) {
                              LabScene::Build(scene, sounds, *lab, catalogue, tuning);
                          });
    }
    app.RegisterScene(ModulesScene::kBuildIndex, ModulesScene::kName,
                      [sounds, tuning](Scene& scene) { ModulesScene::Build(scene, sounds, tuning); });
    app.RegisterScene(HexScene::kBuildIndex, HexScene::kName,
                      [tuning](Scene& scene) { HexScene::Build(scene, tuning); });
    app.RegisterScene(PrototypesScene::kBuildIndex, PrototypesScene::kName,
                      [tuning](Scene& scene) { PrototypesScene::Build(scene, tuning); });
}

// Kept by hand beside RegisterAll: a scene added to one has to be added to the other.
std::vector<std::pair<int, std::string>> SceneRegistry::Names() {
    return {
        {TitleScene::kBuildIndex, TitleScene::kName}, {GameScene::kBuildIndex, GameScene::kName},
        {LabScene::kBuildIndex, LabScene::kName},     {ModulesScene::kBuildIndex, ModulesScene::kName},
        {HexScene::kBuildIndex, HexScene::kName},     {PrototypesScene::kBuildIndex, PrototypesScene::kName}};
}
