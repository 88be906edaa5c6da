/*
 * Converts the collider's settings and its object's world matrix into a world-space box. Scale
 * comes from the matrix column lengths, and directions from the columns made orthonormal.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/object/Transform.h"

namespace {
Vec3 AnyPerpendicular(const Vec3& unit) {
    const Vec3 other = std::abs(unit.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::normalize(glm::cross(unit, other));
}
}  // namespace

ColliderShape BoxCollider::WorldShape() const {
    const Mat4& toWorld = transform().LocalToWorld();
    const Vec3 worldCenter = Vec3(toWorld * glm::vec4(center.value(), 1.0f));
    const Vec3 scaledX{toWorld[0]};
    const Vec3 scaledY{toWorld[1]};
    const Vec3 scale{glm::length(scaledX), glm::length(scaledY), glm::length(Vec3(toWorld[2]))};
    // Unit axes made square to each other, in case a parent's scale shears the object's axes.
    const Vec3 axisX = scale.x > 0.0f ? scaledX / scale.x : Vec3(1, 0, 0);
    // Removes the part of Y lying along X; if nothing is left, a perpendicular is substituted so
    // the axes remain usable.
    Vec3 axisY = scaledY - axisX * glm::dot(axisX, scaledY);
    const float lengthY = glm::length(axisY);
    axisY = lengthY > 1e-12f ? axisY / lengthY : AnyPerpendicular(axisX);
    const glm::mat3 axes{axisX, axisY, glm::cross(axisX, axisY)};
    // Negative sizes count as positive: size -2 at scale 3 gives half extent 3.
    return ColliderShape::Box(worldCenter, axes, glm::abs(size.value()) * scale * 0.5f);
}
