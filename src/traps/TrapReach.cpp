/*
 * Compares a point's z distance from the player's target cell with fixed limits, both ends
 * included; a dead player hears nothing.
 */
#include "traps/TrapReach.h"

#include "player/PlayerSquare.h"

float TrapReach::RowsAhead(const Vec3& point) {
    return point.z - PlayerSquare::targetPosition.z;
}

bool TrapReach::InView(const Vec3& point) {
    const float ahead = RowsAhead(point);
    return ahead <= kAhead && ahead >= -kBehind;
}

bool TrapReach::InEarshot(const Vec3& point) {
    const float ahead = RowsAhead(point);
    return !PlayerSquare::isDead && ahead <= kEarshotAhead && ahead >= -kEarshotBehind;
}
