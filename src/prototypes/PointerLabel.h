#pragma once

#include <string>

#include "platform/ui/Text.h"

// What the prototypes' pointer label reads: "Mouse Down" once a press has begun, "Mouse Up" once
// it has been let go.
class PointerLabel {
public:
    static constexpr const char* kDown = "Mouse Down";
    static constexpr const char* kUp = "Mouse Up";

    // A scene without the label simply shows nothing.
    static void Show(Text* label, const char* state) {
        if (label) label->text = state;
    }
};
