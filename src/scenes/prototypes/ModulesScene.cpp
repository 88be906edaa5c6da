/*
 * Assembles the Modules scene: the stitcher for the ground, the game's own cast, then the controls
 * hint and the Back button. The search for a Pause runs once the cast is built, so that one made
 * with the cast is found, and a scene without one is left as it is.
 */
#include "scenes/prototypes/ModulesScene.h"

#include "frontend/Pause.h"
#include "platform/object/Scene.h"
#include "scenes/GameScene.h"
#include "scenes/SunRig.h"
#include "scenes/prototypes/BackButtonBuilder.h"
#include "scenes/prototypes/ControlsHintBuilder.h"
#include "scenes/prototypes/ModulesRig.h"
#include "scenes/templates/TemplateRegistry.h"

void ModulesScene::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                         const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, SunRig::kPlayAngles);
    ModulesRig::Build(scene, templates);
    GameScene::BuildCast(scene, sounds, templates);
    ControlsHintBuilder::Build(scene, kHowToPlay);
    // Esc leaves here, as from every sandbox scene; the pause stays on its own button.
    if (Pause* pause = scene.FindObjectOfType<Pause>()) pause->pauseOnEscape = false;
    // With the button's own margin of 30, this drop puts its top edge 170 below the top of the
    // screen.
    BackButtonBuilder::Build(scene, kBackButtonDrop);
}
