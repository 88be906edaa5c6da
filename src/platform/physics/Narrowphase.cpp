/*
 * Decides exactly whether a ray meets a shape or two shapes overlap, choosing a test by the kinds
 * of shape. Box tests work in the box's own frame, where its faces are flat slabs along the axes.
 * The overlap tests share one rule: the shapes must sink into each other by more than
 * kTouchTolerance, so neighbours that merely touch are left out. The ray tests take a unit
 * direction, which makes their results plain distances.
 */
#include "platform/physics/Narrowphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Narrowphase {
namespace {

std::optional<RayHit> RaycastBox(const ColliderShape& box, const Vec3& origin, const Vec3& direction,
                                 float maxDistance) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const Vec3 localOrigin = toLocal * (origin - box.center);
    const Vec3 localDirection = toLocal * direction;
    // The ray is inside the box where it is inside all three slabs at once: from the latest entry
    // to the earliest exit. For a box of half size 0.5 and a ray from 2 above its centre going
    // down, y gives 1.5 and 2.5, so the hit is at 1.5 on the top face.
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfExtents[axis];
        if (std::abs(localDirection[axis]) < 1e-12f) {
            // A ray parallel to a slab stays on one side of it, so it either misses outright or
            // this axis sets no limit.
            if (std::abs(localOrigin[axis]) > half) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / localDirection[axis];
        float near = (-half - localOrigin[axis]) * inverse;
        float far = (half - localOrigin[axis]) * inverse;
        if (near > far) std::swap(near, far);
        if (near > entry) {
            entry = near;
            entryAxis = axis;
        }
        exit = std::min(exit, far);
        if (entry > exit) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or has already passed it. A start
    // exactly on a face, facing inwards, is a hit at distance 0.
    if (entry < 0.0f || entry > maxDistance) return std::nullopt;
    Vec3 localNormal{0.0f};
    // The normal faces against the ray on the axis whose slab was entered last.
    localNormal[entryAxis] = localDirection[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return RayHit{entry, box.axes * localNormal};
}

std::optional<RayHit> RaycastSphere(const ColliderShape& sphere, const Vec3& origin, const Vec3& direction,
                                    float maxDistance) {
    const Vec3 offset = origin - sphere.center;
    const float along = glm::dot(offset, direction);
    const float outside = glm::dot(offset, offset) - sphere.radius * sphere.radius;
    // With a unit direction the distances solve d*d + 2*along*d + outside = 0. For radius 1 and an
    // origin 3 away, heading for the centre, along is -3, outside is 8, the discriminant is 1 and
    // the hit is at 3 - 1 = 2.
    if (outside < 0.0f) return std::nullopt;
    // The origin is on or outside the surface here, so a ray heading away from the centre cannot
    // meet it.
    if (along > 0.0f) return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    const float distance = std::max(0.0f, -along - std::sqrt(discriminant));
    if (distance > maxDistance) return std::nullopt;
    const Vec3 toPoint = origin + direction * distance - sphere.center;
    const float length = glm::length(toPoint);
    // A sphere of radius zero can be hit at its very centre, which has no outward direction, so
    // the normal is turned against the ray.
    return RayHit{distance, length > 0.0f ? toPoint / length : -direction};
}

// Separating-axis test of two oriented boxes; an axis separates when the gap along it is
// not clearly negative.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    glm::mat3 rotation;
    glm::mat3 absolute;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Row i, column j of the pairing is the cosine between a's axis i and b's axis j; the
            // absolute values add up how far a box reaches along an axis.
            rotation[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absolute[i][j] = std::abs(rotation[i][j]);
        }
    }
    const Vec3 offset = glm::transpose(a.axes) * (b.center - a.center);
    const Vec3& ha = a.halfExtents;
    const Vec3& hb = b.halfExtents;
    auto separated = [](float distance, float reach, float axisLength) {
        // The axis of an edge pair is not of unit length, and its distance and reach are scaled by
        // that length, so the tolerance must be too. Two aligned cubes of side 1 with centres 1
        // apart give 1 > 0.9999 and count as separated.
        return std::abs(distance) > reach - kTouchTolerance * axisLength;
    };
    for (int i = 0; i < 3; ++i) {
        const float reach = ha[i] + hb[0] * absolute[i][0] + hb[1] * absolute[i][1] + hb[2] * absolute[i][2];
        if (separated(offset[i], reach, 1.0f)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float reach = ha[0] * absolute[0][j] + ha[1] * absolute[1][j] + ha[2] * absolute[2][j] + hb[j];
        const float distance =
            offset[0] * rotation[0][j] + offset[1] * rotation[1][j] + offset[2] * rotation[2][j];
        if (separated(distance, reach, 1.0f)) return false;
    }
    // Axes across one edge of each box; near-parallel edges give no axis the face tests missed.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const float axisLength = std::sqrt(std::max(0.0f, 1.0f - rotation[i][j] * rotation[i][j]));
            if (axisLength < 1e-5f) continue;
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is perpendicular to edge i of a and edge j of b, so those two half extents
            // add nothing and only the other two of each box count.
            const float reach = ha[i1] * absolute[i2][j] + ha[i2] * absolute[i1][j] +
                                hb[j1] * absolute[i][j2] + hb[j2] * absolute[i][j1];
            const float distance = offset[i2] * rotation[i1][j] - offset[i1] * rotation[i2][j];
            if (separated(distance, reach, axisLength)) return false;
        }
    }
    return true;
}

bool BoxSphereOverlap(const ColliderShape& box, const ColliderShape& sphere) {
    const Vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    const Vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const Vec3 gap = local - clamped;
    float separation = glm::length(gap);
    // The centre is in the box, so the separation becomes minus the depth to the nearest face.
    // With half size 0.5 and the centre 0.4 along x it is -0.1; a centre at 0.8 would instead give
    // a gap of 0.3, which a radius of 0.3 only touches.
    if (separation == 0.0f) {
        const Vec3 depth = box.halfExtents - glm::abs(local);
        separation = -std::min({depth.x, depth.y, depth.z});
    }
    return separation - sphere.radius < -kTouchTolerance;
}

bool SpheresOverlap(const ColliderShape& a, const ColliderShape& b) {
    return glm::length(a.center - b.center) - a.radius - b.radius < -kTouchTolerance;
}

}  // namespace

std::optional<RayHit> Raycast(const ColliderShape& shape, const Vec3& origin, const Vec3& unitDirection,
                              float maxDistance) {
    if (shape.kind == ColliderShape::Kind::Sphere)
        return RaycastSphere(shape, origin, unitDirection, maxDistance);
    return RaycastBox(shape, origin, unitDirection, maxDistance);
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    const bool aIsBox = a.kind == ColliderShape::Kind::Box;
    const bool bIsBox = b.kind == ColliderShape::Kind::Box;
    if (aIsBox && bIsBox) return BoxesOverlap(a, b);
    if (aIsBox) return BoxSphereOverlap(a, b);
    // BoxSphereOverlap takes the box first, and overlap is symmetric, so the arguments can be
    // swapped.
    if (bIsBox) return BoxSphereOverlap(b, a);
    return SpheresOverlap(a, b);
}

}  // namespace Narrowphase
