#pragma once

class Scene;

// Runs the tweens of one scene.
class TweenManager {
public:
    explicit TweenManager(Scene& scene) : scene_(scene) {}
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    Scene& scene_;
};
