/*
 * Builds the character as a plain object that carries the PC2 controller, with the figure and the
 * camera as its children, so moving that one object moves them all. The pointer label has to exist
 * beforehand, since the controller is handed a pointer to it.
 */
#include "scenes/prototypes/HexCharacterRig.h"

#include "platform/math/Curve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Text.h"
#include "prototypes/PC2.h"
#include "scenes/prototypes/CharacterCameraRig.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

// Up and back down, flat at both ends; held at 0 after move time 1.
Curve HopCurve() {
    constexpr float kPeak = HexCharacterRig::kHopCurvePeak;
    // The values go from 0 at time 0 through 0.35 at 0.5 and back to 0 at time 1.
    return Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, kPeak, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

}  // namespace

PC2& HexCharacterRig::Build(Scene& scene, const TemplateRegistry& templates, Text& pointerLabel) {
    GameObject& character = scene.CreateObject("HexCharacter");
    // Created at the parent's own position, so the figure starts with no offset from the object
    // that moves it.
    scene.Instantiate(templates.Require(PlayerTemplates::kModel), character.transform().Position(),
                      kIdentityRotation, &character.transform());
    CharacterCameraRig::Build(scene, character.transform());
    PC2& controller = character.AddComponent<PC2>();
    controller.curve = HopCurve();
    controller.textInfo = &pointerLabel;
    return controller;
}
