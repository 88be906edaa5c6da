/*
 * Creates the tagged main camera as a child of the character, 8 above and 9 behind it.
 */
#include "scenes/prototypes/CharacterCameraRig.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"

Camera& CharacterCameraRig::Build(Scene& scene, Transform& character) {
    GameObject& camera = scene.CreateObject("Main Camera", &character);
    camera.tag = Tags::kMainCamera;
    camera.transform().SetLocalPosition({0.0f, 8.0f, -9.0f});
    // Aims at a world point 2.5 ahead of the character. This comes after the position is set,
    // because the direction depends on where the camera stands.
    camera.transform().LookAt(character.TransformPoint({0.0f, 0.0f, 2.5f}));
    return camera.AddComponent<Camera>();
}
