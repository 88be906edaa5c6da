#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiAlignment.h"

// A label drawn in its rectangle: UTF-8, "\n" breaks lines, long lines wrap at word boundaries
// when wordWrap is on. Sizes are in reference pixels. Unlike images, texts let the pointer
// through unless made raycast targets.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40.0f;
    bool bold = false;
    bool wordWrap = true;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    // A dark drop shadow keeps the text readable over light parts of the scene.
    bool shadow = false;
    // A rounded plate of this colour just behind the text's lines, fading with the text, keeps it
    // readable over anything; clear: none.
    Color backing{0.0f, 0.0f, 0.0f, 0.0f};
};
