/*
 * Builds box and sphere shapes and answers bounds and point questions about them. Point tests on a
 * box are made in the box's own frame, where each component compares with its half extent.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>

ColliderShape ColliderShape::Box(const Vec3& center, const glm::mat3& axes, const Vec3& halfExtents) {
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    // ClosestPoint clamps between -halfExtents and halfExtents, and a negative size would turn
    // that range inside out.
    shape.halfExtents = glm::abs(halfExtents);
    return shape;
}

ColliderShape ColliderShape::Sphere(const Vec3& center, float radius) {
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.center = center;
    shape.radius = std::abs(radius);
    return shape;
}

Bounds ColliderShape::WorldBounds() const {
    if (kind == Kind::Sphere) return {center - Vec3(radius), center + Vec3(radius)};
    // The box's reach along each world axis is the sum of its axes' projections.
    const glm::mat3 reach{glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])};
    // A box with half extents of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along
    // x.
    const Vec3 extent = reach * halfExtents;
    return {center - extent, center + extent};
}

bool ColliderShape::IsFinite() const {
    const Bounds bounds = WorldBounds();
    // Finite corners can still lie too far apart: from -3e38 to 3e38 the difference overflows to
    // infinity.
    return bounds.IsFinite() && std::isfinite(bounds.max.x - bounds.min.x) &&
           std::isfinite(bounds.max.y - bounds.min.y) && std::isfinite(bounds.max.z - bounds.min.z);
}

Vec3 ColliderShape::ClosestPoint(const Vec3& point) const {
    if (kind == Kind::Sphere) {
        const Vec3 offset = point - center;
        const float distance = glm::length(offset);
        // For finite input the division runs only when distance exceeds the radius, so it is not
        // by zero.
        return distance <= radius ? point : center + offset * (radius / distance);
    }
    const Vec3 local = glm::transpose(axes) * (point - center);
    return center + axes * glm::clamp(local, -halfExtents, halfExtents);
}

bool ColliderShape::ContainsDeeply(const Vec3& point, float depth) const {
    if (kind == Kind::Sphere) return glm::length(point - center) < radius - depth;
    const Vec3 local = glm::abs(glm::transpose(axes) * (point - center));
    return local.x < halfExtents.x - depth && local.y < halfExtents.y - depth &&
           local.z < halfExtents.z - depth;
}
