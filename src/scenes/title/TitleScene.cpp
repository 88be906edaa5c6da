/*
 * Puts the title scene together in the order its parts depend on one another: the view is made
 * from the templates, its figure is handed to the menu, and the menu is handed to the scene list,
 * which hangs its row on the menu's panel.
 */
#include "scenes/title/TitleScene.h"

#include "scenes/SunRig.h"
#include "scenes/game/AudioRig.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/title/MainMenuBuilder.h"
#include "scenes/title/SceneListBuilder.h"
#include "scenes/title/TitleViewRig.h"
#include "scenes/ui/StoreNoticeBuilder.h"

void TitleScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, int gameSceneIndex,
                       const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    AudioRig::Build(scene, sounds, "musicMenu", AudioRig::Effects::kAsTheyAreMade);
    SunRig::Build(scene, SunRig::kTitleAngles);
    ChosenFigure& figure = TitleViewRig::Build(scene, templates);
    SettingMenu& menu = MainMenuBuilder::Build(scene, gameSceneIndex, &figure);
    StoreNoticeBuilder::Build(scene);
    SceneListBuilder::Build(scene, menu, gameSceneIndex);
}
