#pragma once

class Input;
class Scene;

// Routes the pointer to the scene's buttons before the game reads it.
class UiEventSystem {
public:
    explicit UiEventSystem(Scene& scene) : scene_(scene) {}
    void ProcessPointer(Input& input);

private:
    Scene& scene_;
};
