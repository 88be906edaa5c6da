/*
 * Builds a sandbox scene from the game's templates, in the order its parts need each other: the
 * controls hint's canvas goes to the pointer label's builder, whose result PrototypesRig takes in
 * turn.
 */
#include "scenes/PrototypesScene.h"

#include "scenes/BackButtonBuilder.h"
#include "scenes/ControlsHintBuilder.h"
#include "scenes/GameScene.h"
#include "scenes/HexStripRig.h"
#include "scenes/PointerLabelBuilder.h"
#include "scenes/PrototypesRig.h"
#include "scenes/SunRig.h"
#include "scenes/TemplateRegistry.h"

void PrototypesScene::Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, {GameScene::kSunPitch, GameScene::kSunYaw, 0.0f});
    HexStripRig::Build(scene, templates);
    const ControlsHintBuilder::Hint hint = ControlsHintBuilder::Build(scene, kHowToPlay);
    PrototypesRig::Build(scene, templates, PointerLabelBuilder::Build(scene, *hint.canvas));
    BackButtonBuilder::Build(scene);
}
