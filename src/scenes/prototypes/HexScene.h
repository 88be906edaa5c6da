#pragma once

#include <memory>

class Scene;
struct Tuning;

// The hexagonal-grid prototype: a blocky character driven by PC2 over a field of hexagonal
// cells, with the pointer label and a Back button (and Esc) to the main menu. The one place that
// assembles it from its builders.
class HexScene {
public:
    static constexpr int kBuildIndex = 4;
    static constexpr const char* kName = "Hex";
    static constexpr const char* kHowToPlay =
        "W forward, S back, or swipe\nQ and E: forward left and right\nA and D: back left and right";

    static void Build(Scene& scene, const std::shared_ptr<const Tuning>& tuning);
};
