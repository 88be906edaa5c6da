#pragma once

class Scene;
class Transform;

// The opening narrative over the whole HUD: a dim veil with one line that the Narrative fades in
// and out before the game starts.
class NarrativeBuilder {
public:
    static void Build(Scene& scene, Transform& hudCanvas);

    static constexpr const char* kLine =
        "The fog took the road behind you.\nHop on, traveller: home lies ahead.";
};
