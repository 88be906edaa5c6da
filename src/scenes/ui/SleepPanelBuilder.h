#pragma once

class Image;
class Scene;
class Text;

// The screen a rest fades to: a canvas named "Canvas", drawn over the HUD, holding the black
// panel "PanelSleep" with its line of text. It waits switched off and transparent.
class SleepPanelBuilder {
public:
    struct Panel {
        Image& panel;
        Text& line;
    };

    static Panel Build(Scene& scene);

    static constexpr int kSortingOrder = 10;
};
