/*
 * Assembles the Hex scene with a single template registry shared by the field and the character.
 * The order matters in the middle: the controls hint makes the canvas, the pointer label is placed
 * on that canvas, and the character's controller is then given the label.
 */
#include "scenes/prototypes/HexScene.h"

#include "scenes/SunRig.h"
#include "scenes/prototypes/BackButtonBuilder.h"
#include "scenes/prototypes/ControlsHintBuilder.h"
#include "scenes/prototypes/HexCharacterRig.h"
#include "scenes/prototypes/HexFieldRig.h"
#include "scenes/prototypes/PointerLabelBuilder.h"
#include "scenes/templates/TemplateRegistry.h"

void HexScene::Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, SunRig::kPlayAngles);
    HexFieldRig::Build(scene, templates);
    const ControlsHintBuilder::Hint hint = ControlsHintBuilder::Build(scene, kHowToPlay);
    HexCharacterRig::Build(scene, templates, PointerLabelBuilder::Build(scene, *hint.canvas));
    BackButtonBuilder::Build(scene);
}
