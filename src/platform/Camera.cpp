/*
 * Picks the first enabled camera tagged MainCamera in the scene's search order.
 */
#include "platform/Camera.h"

#include "platform/Scene.h"

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}
