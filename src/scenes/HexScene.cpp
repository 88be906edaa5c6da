/*
 * Assembles the hex field and its character from a fresh set of game templates, under the sun
 * angles of the game scene. The controls hint is built before the character because its canvas
 * carries the pointer label that HexCharacterRig receives.
 */
#include "scenes/HexScene.h"

#include "scenes/BackButtonBuilder.h"
#include "scenes/ControlsHintBuilder.h"
#include "scenes/GameScene.h"
#include "scenes/HexCharacterRig.h"
#include "scenes/HexFieldRig.h"
#include "scenes/PointerLabelBuilder.h"
#include "scenes/SunRig.h"
#include "scenes/TemplateRegistry.h"

void HexScene::Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, {GameScene::kSunPitch, GameScene::kSunYaw, 0.0f});
    HexFieldRig::Build(scene, templates);
    const ControlsHintBuilder::Hint hint = ControlsHintBuilder::Build(scene, kHowToPlay);
    HexCharacterRig::Build(scene, templates, PointerLabelBuilder::Build(scene, *hint.canvas));
    BackButtonBuilder::Build(scene);
}
