#pragma once

class Scene;
class Transform;

// What a replay shows over the run it plays: "Replay" at the top and a "Skip" label that the
// person at the window presses (or Esc) to go back to the menu. Neither takes the replay's own
// presses, which must land as they did in the run.
class ReplayOverlayBuilder {
public:
    static void Build(Scene& scene, Transform& canvas);

    static constexpr const char* kSkipButton = "ButtonSkipReplay";
    static constexpr const char* kReplayLabel = "TextReplay";
};
