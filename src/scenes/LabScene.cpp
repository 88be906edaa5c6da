/*
 * Assembles a test scene from a layout: the ground and props come first, then the same cast the
 * game scene uses, moved to the layout's starting cell. The helpers beside it recognise the scene
 * by name or number and read the layout file, checking it against the same kind of templates that
 * Build uses.
 */
#include "scenes/LabScene.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "scenes/GameScene.h"
#include "scenes/LabGroundRig.h"
#include "scenes/LabLayout.h"
#include "scenes/LabPropsRig.h"
#include "scenes/StoreNoticeBuilder.h"
#include "scenes/SunRig.h"
#include "scenes/TemplateRegistry.h"
#include "story/StoryOpener.h"

void LabScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, const LabLayout& layout,
                     const std::string& storyCatalogue, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, {GameScene::kSunPitch, GameScene::kSunYaw, 0.0f});
    LabGroundRig::Build(scene, layout, templates);
    LabPropsRig::Build(scene, layout, templates);
    const GameScene::Cast cast = GameScene::BuildCast(scene, sounds, templates, storyCatalogue);
    const Vec3 start{static_cast<float>(layout.startX), 0.0f, static_cast<float>(layout.startZ)};
    // The player and the camera rig are set to the same point; moving only one would change the
    // distance between them.
    cast.player.transform().SetPosition(start);
    cast.cameraRig.transform().SetPosition(start);
    // When the fog doesn't chase, the speed is zero whatever fogSpeed says.
    cast.cameraRig.killMoveSpeed = layout.fogChases ? layout.fogSpeed : 0.0f;
    StoreNoticeBuilder::Build(scene);
    // The test is for presence, not value, so story index 0 still opens a story.
    if (layout.story) cast.player.gameObject().AddComponent<StoryOpener>().storyIndex = *layout.story;
}

// The match is exact and case-sensitive, against either the name or the build index in plain
// decimal.
bool LabScene::IsNamedBy(std::string_view scene) {
    return scene == kName || scene == std::to_string(kBuildIndex);
}

LabLayoutReader::Result LabScene::ReadLayout(const std::string& file, std::shared_ptr<const Tuning> tuning) {
    // An empty name selects the default layout. The templates are a temporary that lasts just for
    // this call.
    return LabLayoutReader::Read(file.empty() ? DefaultLayoutFile() : file,
                                 TemplateRegistry::Game(std::move(tuning)));
}

std::string LabScene::DefaultLayoutFile() {
    return std::string(FOGSTEP_ASSET_DIR) + "/layouts/lab.json";
}
