/*
 * Places the sphere in world space using its object's matrix.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

ColliderShape SphereCollider::WorldShape() const {
    const Mat4& toWorld = transform().LocalToWorld();
    const Vec3 worldCenter = Vec3(toWorld * glm::vec4(center.value(), 1.0f));
    // The column lengths are the axis scales: scales 1, 3 and 2 turn a radius of 0.5 into 1.5.
    const float largestScale = std::max(
        {glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
    return ColliderShape::Sphere(worldCenter, std::abs(radius.value()) * largestScale);
}
