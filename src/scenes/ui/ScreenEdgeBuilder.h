#pragma once

#include <string>

#include "core/Color.h"

class Scene;
class Transform;

// A glow along the screen's edges, in narrow bands that fade towards the middle so the steps
// between them blur into one soft falloff. Each edge has a depth of its own, so a glow can lean
// towards one side. Nothing of it takes the pointer.
class ScreenEdgeBuilder {
public:
    struct Look {
        Color color;
        int bands = 12;
        // Reference pixels from the edge to where the glow has faded out, per edge.
        float left = 264.0f;
        float right = 264.0f;
        float bottom = 264.0f;
        float top = 264.0f;
    };

    // The bands go under parent, named name + the edge + the band's number.
    static void Build(Scene& scene, Transform& parent, const std::string& name, const Look& look);
};
