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
    // A grouped panel carries a PanelGroup, so the run report lists it while it shows.
    enum class Grouped { No, Yes };

    struct Box {
        const char* panelName;
        const char* boxName;
        Vec2 size;
        float alpha;
        Grouped grouped;
    };

    struct Title {
        const char* name;
        const char* text;
        // The title's centre above the box's.
        float height;
        Vec2 size;
        float fontSize;
        Color color;
    };

    struct Frame {
        GameObject& panel;
        Transform& box;
    };

    static Frame Build(Scene& scene, Transform& canvas, const Box& box, const Title& title);
};
