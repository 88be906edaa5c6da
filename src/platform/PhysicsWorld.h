#pragma once

class Scene;

// Colliders, queries and trigger contacts of one scene.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}
    // One fixed step: bodies move, then trigger begin and end events are delivered.
    void Step(float deltaTime);

private:
    Scene& scene_;
};
