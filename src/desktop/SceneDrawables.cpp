/*
 * Keeps lists of a scene's meshes, emitters, cameras and lights, brought up to date by Refresh.
 * Refresh returns at once when the object count and the last object are unchanged, scans only the
 * tail when objects were appended, and otherwise searches everything. Both kinds of search end in
 * Remember, which stores the state the next Refresh compares with. Hidden components are listed
 * too.
 */
#include "desktop/SceneDrawables.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace {

// Asked at query time rather than during the search, because a component can be switched on or off
// without the object list changing.
bool Shown(const Component& component) {
    return component.enabled() && component.gameObject().activeInHierarchy() &&
           !component.gameObject().IsDestroyed();
}

}  // namespace

// The two vectors run in parallel: owners[i] is the handle of the object that holds items[i], so
// they must change together.
template <typename T>
void SceneDrawables::Found<T>::Add(const T& item) {
    items.push_back(&item);
    owners.emplace_back(&item.gameObject());
}

template <typename T>
void SceneDrawables::Found<T>::DropDead() {
    // Closes the gaps in place and keeps the order, which decides the camera and light picked
    // first. The handle is tested without following the item pointer, which may dangle once its
    // owner is gone.
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!owners[i]) continue;
        items[kept] = items[i];
        owners[kept] = owners[i];
        ++kept;
    }
    items.resize(kept);
    owners.resize(kept);
}

template <typename T>
void SceneDrawables::Found<T>::Clear() {
    items.clear();
    owners.clear();
}

void SceneDrawables::Refresh(const Scene& scene) {
    const auto& objects = scene.Objects();
    if (++framesSinceFullSearch_ >= kFullSearchEveryFrames || objects.empty()) {
        SearchAll(scene);
        return;
    }
    const GameObject* last = lastObject_.Get();
    // The handle is empty if the object died, so this shortcut cannot match a new object at the
    // same address.
    if (last && objects.size() == objectCount_ && objects.back().get() == last) return;
    // Objects made since the last look come after the last one seen; find where it is now.
    size_t index = objects.size();
    while (last && index > 0 && objects[index - 1].get() != last) --index;
    if (!last || index == 0) {
        SearchAll(scene);
        return;
    }
    // Fewer objects up to the last one seen than were counted then means some were removed. With
    // 10 remembered, index 8 and 11 objects now, two are gone and three are new.
    if (objectCount_ > index) DropDead();
    SearchFrom(scene, index);
    Remember(scene);
}

void SceneDrawables::SearchAll(const Scene& scene) {
    framesSinceFullSearch_ = 0;
    meshes_.Clear();
    emitters_.Clear();
    cameras_.Clear();
    lights_.Clear();
    SearchFrom(scene, 0);
    Remember(scene);
}

void SceneDrawables::DropDead() {
    meshes_.DropDead();
    emitters_.DropDead();
    cameras_.DropDead();
    lights_.DropDead();
}

void SceneDrawables::Remember(const Scene& scene) {
    objectCount_ = scene.ObjectCount();
    // An empty scene leaves no last object, so the first Refresh that finds objects again searches
    // them all.
    lastObject_ = scene.Objects().empty() ? nullptr : scene.Objects().back().get();
}

void SceneDrawables::SearchFrom(const Scene& scene, size_t firstObject) {
    const auto& objects = scene.Objects();
    for (size_t i = firstObject; i < objects.size(); ++i) {
        for (const auto& component : objects[i]->Components()) {
            const Component* any = component.get();
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(any)) {
                meshes_.Add(*mesh);
            } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(any)) {
                emitters_.Add(*emitter);
            } else if (const auto* camera = dynamic_cast<const Camera*>(any)) {
                cameras_.Add(*camera);
            } else if (const auto* light = dynamic_cast<const Light*>(any)) {
                lights_.Add(*light);
            }
        }
    }
}

// With several matches the earliest in scene order wins, and a hidden camera gives way to the next
// one tagged.
const Camera* SceneDrawables::MainCamera() const {
    for (const Camera* camera : cameras_.items) {
        if (Shown(*camera) && camera->gameObject().CompareTag(Tags::kMainCamera)) return camera;
    }
    return nullptr;
}

const Light* SceneDrawables::Sun() const {
    for (const Light* light : lights_.items) {
        if (Shown(*light)) return light;
    }
    return nullptr;
}
