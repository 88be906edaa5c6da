#pragma once

class Scene;

// The screen a rest fades to: a canvas named "Canvas", drawn over the HUD, holding the black
// panel "PanelSleep" with its line of text on its first child. Rest points find it by those
// names; it waits switched off and transparent.
class SleepPanelBuilder {
public:
    static void Build(Scene& scene);

    static constexpr int kSortingOrder = 10;
};
