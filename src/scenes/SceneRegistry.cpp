#include "scenes/SceneRegistry.h"

#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/GameScene.h"
#include "scenes/HexScene.h"
#include "scenes/LabScene.h"
#include "scenes/ModulesScene.h"
#include "scenes/PrototypesScene.h"
#include "scenes/SoundBank.h"
#include "scenes/StoryRig.h"
#include "scenes/TitleScene.h"

void SceneRegistry::RegisterAll(Application& app, std::shared_ptr<const LabLayout> lab,
                                const StoryCatalogue& storyCatalogue) {
    RegisterAll(app, SoundBank::Build(), std::move(lab), storyCatalogue);
}

void SceneRegistry::RegisterAll(Application& app, const std::shared_ptr<const SoundBank>& sounds,
                                std::shared_ptr<const LabLayout> lab, const StoryCatalogue& storyCatalogue) {
    const StoryCatalogue catalogue = storyCatalogue ? storyCatalogue : StoryRig::Read({});
    app.RegisterScene(TitleScene::kBuildIndex, TitleScene::kName,
                      [sounds](Scene& scene) { TitleScene::Build(scene, sounds, GameScene::kBuildIndex); });
    app.RegisterScene(GameScene::kBuildIndex, GameScene::kName,
                      [sounds, catalogue](Scene& scene) { GameScene::Build(scene, sounds, catalogue); });
    if (lab) {
        app.RegisterScene(LabScene::kBuildIndex, LabScene::kName, [sounds, lab, catalogue](Scene& scene) {
            LabScene::Build(scene, sounds, *lab, catalogue);
        });
    }
    app.RegisterScene(ModulesScene::kBuildIndex, ModulesScene::kName,
                      [sounds](Scene& scene) { ModulesScene::Build(scene, sounds); });
    app.RegisterScene(HexScene::kBuildIndex, HexScene::kName, HexScene::Build);
    app.RegisterScene(PrototypesScene::kBuildIndex, PrototypesScene::kName, PrototypesScene::Build);
}

std::vector<std::pair<int, std::string>> SceneRegistry::Names() {
    return {
        {TitleScene::kBuildIndex, TitleScene::kName}, {GameScene::kBuildIndex, GameScene::kName},
        {LabScene::kBuildIndex, LabScene::kName},     {ModulesScene::kBuildIndex, ModulesScene::kName},
        {HexScene::kBuildIndex, HexScene::kName},     {PrototypesScene::kBuildIndex, PrototypesScene::kName}};
}
