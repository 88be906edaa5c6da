#pragma once

#include <optional>
#include <string>

#include "core/Types.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

// One line of an input script: what happens, and when, in seconds since the start of the run.
struct ScriptedEvent {
    enum class Kind { Swipe, Key, Pad, Tap, Click, Report };

    double time = 0.0;
    Kind kind = Kind::Tap;
    Vec2 drag{0.0f};                   // Swipe: from the press to the release, in pixels with y up
    KeyCode key = KeyCode::Space;      // Key
    PadButton pad = PadButton::South;  // Pad
    Vec2 point{0.0f};                  // Tap, in pixels with y up
    // Swipe: where the press lands; the screen's centre when not given.
    std::optional<Vec2> from;
    // Swipe and tap: when the pointer is let go; key and pad: when the button is. The next frame
    // when not given.
    std::optional<double> until;
    std::string objectName;  // Click
    std::string reportFile;  // Report
    int line = 0;
};
