#pragma once

#include <memory>

class Scene;
struct Tuning;

// The other prototype controllers on a rising strip of hexagonal cells: PlayerController moves
// the character, PSq shows the pointer, PMovement logs swipes; a Back button (and Esc) leads to
// the main menu. The one place that assembles it from its builders.
class PrototypesScene {
public:
    static constexpr int kBuildIndex = 5;
    static constexpr const char* kName = "Prototypes";
    static constexpr const char* kHowToPlay =
        "A forward left, W forward, D forward right\nSwipes are written to the log\n(run with --dev to see "
        "them)";

    static void Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning);
};
