#pragma once

#include <memory>

class Scene;
class SoundBank;
struct Tuning;

// The game on premade modules instead of the generated strip: the real player, HUD, audio and
// camera rig with its fog, a module stitcher laying the way ahead, and a Back button (and Esc) to
// the main menu. The one place that assembles it from its builders.
class ModulesScene {
public:
    static constexpr int kBuildIndex = 3;
    static constexpr const char* kName = "Modules";
    static constexpr const char* kHowToPlay =
        "Swipe, or press W A S D, to hop\nfrom module to module ahead of the fog";

    // The Back button sits under the pause button.
    static constexpr float kBackButtonDrop = 140.0f;

    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                      const std::shared_ptr<const Tuning>& tuning);
};
