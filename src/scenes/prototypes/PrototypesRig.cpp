/*
 * Builds the character as a plain object carrying PlayerController, with the figure and the camera
 * as children that move with it. PSq and PMovement are added on objects apart from the character,
 * and nothing here links the three to each other.
 */
#include "scenes/prototypes/PrototypesRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Text.h"
#include "prototypes/PMovement.h"
#include "prototypes/PSq.h"
#include "prototypes/PlayerController.h"
#include "scenes/prototypes/CharacterCameraRig.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/TemplateRegistry.h"

PlayerController& PrototypesRig::Build(Scene& scene, const TemplateRegistry& templates, Text& pointerLabel) {
    GameObject& mover = scene.CreateObject("HexMover");
    scene.Instantiate(templates.Require(PlayerTemplates::kModel), mover.transform().Position(),
                      kIdentityRotation, &mover.transform());
    CharacterCameraRig::Build(scene, mover.transform());
    PlayerController& controller = mover.AddComponent<PlayerController>();

    // PSq sits on the label's own object, yet its textInfo still has to be set to the label here.
    pointerLabel.gameObject().AddComponent<PSq>().textInfo = &pointerLabel;
    // An object of its own keeps PMovement off the mover, which carries PlayerController alone.
    scene.CreateObject("SwipeLogger").AddComponent<PMovement>();
    return controller;
}
