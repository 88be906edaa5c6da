#include "traps/TrapReach.h"

#include "player/PlayerSquare.h"

bool TrapReach::InView(const Vec3& point) {
    const float ahead = point.z - PlayerSquare::targetPosition.z;
    return ahead <= kAhead && ahead >= -kBehind;
}
