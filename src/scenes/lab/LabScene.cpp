/*
 * Assembles the Lab from a layout that has already been read. Light, ground and props come first,
 * then the game's own cast, which is moved to the layout's start cell and given its fog speed and
 * story event. ReadLayout supplies the layout that Build takes, and both make a game template
 * registry from the tuning they are passed, so the names are checked and later looked up in the
 * same way.
 */
#include "scenes/lab/LabScene.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/system/AssetDirectory.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "scenes/GameScene.h"
#include "scenes/SunRig.h"
#include "scenes/lab/LabGroundRig.h"
#include "scenes/lab/LabLayout.h"
#include "scenes/lab/LabPropsRig.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/ui/StoreNoticeBuilder.h"
#include "story/StoryOpener.h"

void LabScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, const LabLayout& layout,
                     const StoryCatalogue& storyCatalogue, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, SunRig::kPlayAngles);
    LabGroundRig::Build(scene, layout, templates);
    LabPropsRig::Build(scene, layout, templates);
    const GameScene::Cast cast = GameScene::BuildCast(scene, sounds, templates, storyCatalogue);
    const Vec3 start{static_cast<float>(layout.startX), 0.0f, static_cast<float>(layout.startZ)};
    cast.player.transform().SetPosition(start);
    // The rig goes to the same point as the player; moving only one of them would change the
    // distance between the two.
    cast.cameraRig.transform().SetPosition(start);
    // A layout whose fog does not chase gets speed 0, whatever its fogSpeed says.
    cast.cameraRig.killMoveSpeed = layout.fogChases ? layout.fogSpeed : 0.0f;
    StoreNoticeBuilder::Build(scene);
    // Tests whether a story is set, not its value, so index 0 still opens an event.
    if (layout.story) cast.player.gameObject().AddComponent<StoryOpener>().storyIndex = *layout.story;
}

// The match is exact: "Lab" and "2" are accepted, "lab" and "02" are not.
bool LabScene::IsNamedBy(std::string_view scene) {
    return scene == kName || scene == std::to_string(kBuildIndex);
}

LabLayoutReader::Result LabScene::ReadLayout(const std::string& file, std::shared_ptr<const Tuning> tuning) {
    return LabLayoutReader::Read(file.empty() ? DefaultLayoutFile() : file,
                                 TemplateRegistry::Game(std::move(tuning)));
}

std::string LabScene::DefaultLayoutFile() {
    return AssetDirectory::File("layouts/lab.json");
}
