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
    // Rows within which a trap is heard: the few on screen that can still reach the player.
    static constexpr float kEarshotAhead = 6.0f;
    static constexpr float kEarshotBehind = 3.0f;

    static bool InView(const Vec3& point);
    // Near enough to hear, and only while the player lives: the game-over panel stays quiet.
    static bool InEarshot(const Vec3& point);

private:
    static float RowsAhead(const Vec3& point);
};
