/*
 * Assembles the Prototypes scene with one template registry shared by the strip and the cast. The
 * controls hint comes before the cast because its canvas holds the pointer label, and
 * PrototypesRig then adds a component to that label's object.
 */
#include "scenes/prototypes/PrototypesScene.h"

#include "scenes/SunRig.h"
#include "scenes/prototypes/BackButtonBuilder.h"
#include "scenes/prototypes/ControlsHintBuilder.h"
#include "scenes/prototypes/HexStripRig.h"
#include "scenes/prototypes/PointerLabelBuilder.h"
#include "scenes/prototypes/PrototypesRig.h"
#include "scenes/templates/TemplateRegistry.h"

void PrototypesScene::Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning) {
    const TemplateRegistry templates = TemplateRegistry::Game(tuning);
    SunRig::Build(scene, SunRig::kPlayAngles);
    HexStripRig::Build(scene, templates);
    const ControlsHintBuilder::Hint hint = ControlsHintBuilder::Build(scene, kHowToPlay);
    PrototypesRig::Build(scene, templates, PointerLabelBuilder::Build(scene, *hint.canvas));
    BackButtonBuilder::Build(scene);
}
