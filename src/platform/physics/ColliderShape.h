#pragma once

#include <cstdint>

#include "core/Types.h"
#include "platform/physics/Bounds.h"

// A collider as the physics sees it: an oriented box or a sphere, in world space.
struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere };

    Kind kind = Kind::Box;
    Vec3 center{0.0f};
    // Box only: the box's unit axes as columns, and its half size along each of them.
    glm::mat3 axes{1.0f};
    Vec3 halfExtents{0.0f};
    // Sphere only.
    float radius = 0.0f;

    static ColliderShape Box(const Vec3& center, const glm::mat3& axes, const Vec3& halfExtents);
    static ColliderShape Sphere(const Vec3& center, float radius);

    Bounds WorldBounds() const;
    bool IsFinite() const;
    // The point of the shape nearest to the given one (the point itself when it lies inside).
    Vec3 ClosestPoint(const Vec3& point) const;
    // Strictly inside, by more than the given depth.
    bool ContainsDeeply(const Vec3& point, float depth) const;
};
