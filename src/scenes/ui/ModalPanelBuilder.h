#pragma once

#include "core/Color.h"
#include "core/Types.h"

class GameObject;
class Scene;
class Transform;

// The frame every modal panel on the HUD shares: a dimmed screen over the whole canvas and a
// rounded box at its centre with the panel's title near the top. The caller fills the box and
// switches the panel off once it is built.
class ModalPanelBuilder {
public:
    struct Look {
        const char* panelName;
        const char* boxName;
        Vec2 boxSize;
        float boxAlpha;
        const char* titleName;
        const char* title;
        // The title's centre above the box's.
        float titleHeight;
        Vec2 titleSize;
        float titleFontSize;
        Color titleColor;
        // A grouped panel carries a PanelGroup, so the run report lists it while it shows.
        bool grouped;
    };

    struct Frame {
        GameObject& panel;
        Transform& box;
    };

    static Frame Build(Scene& scene, Transform& canvas, const Look& look);
};
