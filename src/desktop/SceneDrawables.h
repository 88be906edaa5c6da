#pragma once

#include <vector>

#include "platform/Ref.h"

class Camera;
class GameObject;
class Light;
class MeshRenderer;
class ParticleEmitter;
class Scene;

// The components of a scene that draw or set up the picture, found without walking every
// object each frame: the lists are rebuilt only when objects come or go (new objects are
// always appended to the scene, removed ones shrink it, a new scene kills the old objects),
// and every so often for components added to objects that already existed.
class SceneDrawables {
public:
    void Refresh(const Scene& scene);

    const std::vector<const MeshRenderer*>& Meshes() const { return meshes_; }
    const std::vector<const ParticleEmitter*>& Emitters() const { return emitters_; }
    // The first active, enabled camera tagged "MainCamera", or null.
    const Camera* MainCamera() const;
    // The first active, enabled light, or null.
    const Light* Sun() const;

private:
    void Rebuild(const Scene& scene);

    size_t objectCount_ = 0;
    // Dies with its object, so a reloaded scene that reuses the old addresses is still noticed.
    Ref<const GameObject> lastObject_;
    int framesSinceRebuild_ = 0;
    std::vector<const MeshRenderer*> meshes_;
    std::vector<const ParticleEmitter*> emitters_;
    std::vector<const Camera*> cameras_;
    std::vector<const Light*> lights_;
};
