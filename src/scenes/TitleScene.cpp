/*
 * Assembles the title screen: templates first, then the music, the sun and the view, and the
 * interface last. The templates are local to the build, and only TitleViewRig is given them.
 */
#include "scenes/TitleScene.h"

#include "scenes/AudioRig.h"
#include "scenes/MainMenuBuilder.h"
#include "scenes/SceneListBuilder.h"
#include "scenes/StoreNoticeBuilder.h"
#include "scenes/SunRig.h"
#include "scenes/TemplateRegistry.h"
#include "scenes/TitleViewRig.h"

void TitleScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, int gameSceneIndex,
                       const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    AudioRig::Build(scene, sounds, "musicMenu");
    SunRig::Build(scene, {kSunPitch, kSunYaw, 0.0f});
    TitleViewRig::Build(scene, templates);
    SettingMenu& menu = MainMenuBuilder::Build(scene, gameSceneIndex);
    StoreNoticeBuilder::Build(scene);
    // Takes the menu built above, so it has to follow MainMenuBuilder.
    SceneListBuilder::Build(scene, menu, gameSceneIndex);
}
