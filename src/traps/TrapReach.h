#pragma once

#include "core/Types.h"

// Whether a point is near enough to the player to be seen and heard. The whole strip is built far
// ahead at start, so traps out there would otherwise fill the frame with puffs and sounds that
// nobody sees or hears.
class TrapReach {
public:
    // Rows the camera shows ahead of the player's target cell, and behind it.
    static constexpr float kAhead = 24.0f;
    static constexpr float kBehind = 10.0f;

    static bool InView(const Vec3& point);
};
