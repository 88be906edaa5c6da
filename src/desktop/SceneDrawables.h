#pragma once

#include <vector>

#include "platform/object/Ref.h"

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleEmitter;
class Scene;

// The components of a scene that draw or set up the picture, found without walking every
// object each frame. New objects are always appended to the scene, so only those after the
// last object seen need a look; removed ones are dropped by their dead handles. A new scene
// kills every old object and starts the search afresh, and so does a slow periodic pass for
// components added to objects that already existed.
class SceneDrawables {
public:
    void Refresh(const Scene& scene);

    const std::vector<const MeshRenderer*>& Meshes() const { return meshes_.items; }
    const std::vector<const ParticleEmitter*>& Emitters() const { return emitters_.items; }
    // The first active, enabled camera tagged "MainCamera", or null.
    const Camera* MainCamera() const;
    // The first active, enabled light, or null.
    const Light* Sun() const;

    static constexpr int kFullSearchEveryFrames = 600;

private:
    template <typename T>
    struct Found {
        std::vector<const T*> items;
        std::vector<Ref<const GameObject>> owners;

        void Add(const T& item);
        void DropDead();
        void Clear();
    };

    void SearchFrom(const Scene& scene, size_t firstObject);
    void SearchAll(const Scene& scene);
    void DropDead();
    void Remember(const Scene& scene);

    size_t objectCount_ = 0;
    // Dies with its object, so a reloaded scene that reuses the old addresses is still noticed.
    Ref<const GameObject> lastObject_;
    int framesSinceFullSearch_ = 0;
    Found<MeshRenderer> meshes_;
    Found<ParticleEmitter> emitters_;
    Found<Camera> cameras_;
    Found<Light> lights_;
};
