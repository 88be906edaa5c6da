#pragma once

class Scene;
class SceneExit;

// A "Back" button in the top right corner of a sandbox scene, on a canvas of its own, with the
// SceneExit it and the Esc key call. Named "ButtonBack" so scripts can press it.
class BackButtonBuilder {
public:
    // `drop` lowers the button by that many reference units, below what the scene already shows
    // in the corner.
    static SceneExit& Build(Scene& scene, float drop = 0.0f);

    static constexpr const char* kButtonName = "ButtonBack";
};
