#include "desktop/SceneDrawables.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"
#include "platform/Scene.h"

namespace {

constexpr int kRebuildEveryFrames = 60;

bool Shown(const Component& component) {
    return component.enabled() && component.gameObject().activeInHierarchy() &&
           !component.gameObject().IsDestroyed();
}

}  // namespace

void SceneDrawables::Refresh(const Scene& scene) {
    const GameObject* last = scene.Objects().empty() ? nullptr : scene.Objects().back().get();
    const bool changed = scene.ObjectCount() != objectCount_ || !lastObject_ || lastObject_.Get() != last;
    if (changed || ++framesSinceRebuild_ >= kRebuildEveryFrames) Rebuild(scene);
}

void SceneDrawables::Rebuild(const Scene& scene) {
    objectCount_ = scene.ObjectCount();
    lastObject_ = scene.Objects().empty() ? nullptr : scene.Objects().back().get();
    framesSinceRebuild_ = 0;
    meshes_.clear();
    emitters_.clear();
    cameras_.clear();
    lights_.clear();
    for (const auto& object : scene.Objects()) {
        for (const auto& component : object->Components()) {
            const Component* any = component.get();
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(any)) {
                meshes_.push_back(mesh);
            } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(any)) {
                emitters_.push_back(emitter);
            } else if (const auto* camera = dynamic_cast<const Camera*>(any)) {
                cameras_.push_back(camera);
            } else if (const auto* light = dynamic_cast<const Light*>(any)) {
                lights_.push_back(light);
            }
        }
    }
}

const Camera* SceneDrawables::MainCamera() const {
    for (const Camera* camera : cameras_) {
        if (Shown(*camera) && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

const Light* SceneDrawables::Sun() const {
    for (const Light* light : lights_) {
        if (Shown(*light)) return light;
    }
    return nullptr;
}
