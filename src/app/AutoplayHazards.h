#pragma once

#include "core/Types.h"

class PhysicsWorld;

// What the built-in player knows of enemies' and traps' danger: whether stepping onto a cell now
// would walk into a spike about to strike, an arrow's path or a flame sweeping over it. It reads
// the traps through physics queries around the cell, as an eye would.
class AutoplayHazards {
public:
    static bool Dangerous(PhysicsWorld& physics, const Vec3& cell);

    // How long the player is within reach of a cell it steps onto and off again: its hop there,
    // its rest, and the first half of its hop away.
    static constexpr float kExposureSeconds = 1.3f;

private:
    static bool SpikeAboutToStrike(PhysicsWorld& physics, const Vec3& cell);
    static bool InArrowPath(PhysicsWorld& physics, const Vec3& cell);
    static bool FlameComing(PhysicsWorld& physics, const Vec3& cell);
};
