#pragma once

#include <string>

#include "core/MoveDir.h"
#include "core/Types.h"
#include "platform/input/KeyCode.h"

// One line of an input script: what happens, and when, in seconds since the start of the run.
struct ScriptedEvent {
    enum class Kind { Swipe, Key, Tap, Click };

    double time = 0.0;
    Kind kind = Kind::Tap;
    MoveDir direction = MoveDir::None;  // Swipe
    float pixels = 120.0f;              // Swipe length
    KeyCode key = KeyCode::Space;       // Key
    Vec2 point{0.0f};                   // Tap, in pixels with y up
    std::string objectName;             // Click
    int line = 0;
};
