#pragma once

#include <optional>

#include "core/Types.h"

class GameObject;
class PhysicsWorld;

// What stands in a cell: a ray from 10 units above a point straight down for at most 20 units,
// through trigger volumes, to the first solid object.
class GroundProbe {
public:
    struct Hit {
        GameObject* object = nullptr;
        // The hit object's x and z (the cell's centre) with the height of the hit point.
        Vec3 cell{0.0f};
    };

    static std::optional<Hit> At(PhysicsWorld& physics, const Vec3& point);

    static constexpr float kRayStartHeight = 10.0f;
    static constexpr float kRayLength = 20.0f;
};
