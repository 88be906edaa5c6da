/*
 * Turns a view-projection matrix into six planes facing inwards and a world box around the
 * volume's corners, both worked out once in the constructor. MayContain then tests boxes against
 * them and errs towards true, so a box it lets through may still be out of sight.
 */
#include "gl/Frustum.h"

#include <cmath>
#include <limits>

namespace {

Bounds CornerBounds(const Mat4& viewProjection) {
    const Mat4 toWorld = glm::inverse(viewProjection);
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            for (float z : {-1.0f, 1.0f}) {
                const glm::vec4 corner = toWorld * glm::vec4(x, y, z, 1.0f);
                // The division by w undoes the perspective; without it the corner is not a world
                // position.
                const Vec3 point = Vec3(corner) / corner.w;
                bounds.min = glm::min(bounds.min, point);
                bounds.max = glm::max(bounds.max, point);
            }
        }
    }
    return bounds;
}

}  // namespace

Frustum::Frustum(const Mat4& m) : bounds_(CornerBounds(m)) {
    // glm indexes by column first, so a row is picked across the columns. Clipping keeps -w <= x
    // <= w, which makes row3 + row0 and row3 - row0 both at least 0 inside; y and z follow alike.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::MayContain(const Vec3& centre, const Vec3& extents) const {
    // The corner box first: it throws away most of what lies beside the volume, and the planes
    // alone let through boxes near its corners that are wholly outside it.
    if (!bounds_.Intersects({centre - extents, centre + extents})) return false;
    for (const glm::vec4& plane : planes_) {
        const Vec3 normal{plane};
        // How far the box extends along the normal: (0.6, 0.8, 0) with extents (1, 2, 3) gives
        // 2.2, so only a centre more than 2.2 behind the plane is rejected.
        const float reach =
            std::abs(normal.x) * extents.x + std::abs(normal.y) * extents.y + std::abs(normal.z) * extents.z;
        if (glm::dot(normal, centre) + plane.w < -reach) return false;
    }
    return true;
}
