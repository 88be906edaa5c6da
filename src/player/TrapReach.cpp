/*
 * Takes a point's signed z distance from the player's target cell, positive ahead, and tests it
 * against inclusive limits on both sides.
 */
#include "player/TrapReach.h"

#include "core/PlayerRun.h"

float TrapReach::RowsAhead(const Vec3& point) {
    return point.z - PlayerRun::targetPosition.z;
}

bool TrapReach::InView(const Vec3& point) {
    const float ahead = RowsAhead(point);
    return ahead <= kAhead && ahead >= -kBehind;
}

bool TrapReach::InEarshot(const Vec3& point) {
    const float ahead = RowsAhead(point);
    return !PlayerRun::isDead && ahead <= kEarshotAhead && ahead >= -kEarshotBehind;
}
