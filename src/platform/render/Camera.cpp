#include "platform/render/Camera.h"

#include "core/Tags.h"
#include "platform/object/Scene.h"

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag(Tags::kMainCamera)) return camera;
    }
    return nullptr;
}
