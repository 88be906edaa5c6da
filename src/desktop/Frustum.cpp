/*
 * Derives six normalised planes from a view-projection matrix and tests boxes against them.
 */
#include "desktop/Frustum.h"

#include <cmath>

Frustum::Frustum(const Mat4& m) {
    // glm indexes by column first, so each row is gathered across the four columns.
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::MayContain(const Vec3& centre, const Vec3& extents) const {
    for (const glm::vec4& plane : planes_) {
        const Vec3 normal{plane};
        // How far the box extends along the normal: extents (1, 2, 3) and normal (0, 0, 1) give 3,
        // so it is rejected once its centre lies more than 3 behind the plane. A box outside near
        // a corner of the volume can still pass.
        const float reach =
            std::abs(normal.x) * extents.x + std::abs(normal.y) * extents.y + std::abs(normal.z) * extents.z;
        if (glm::dot(normal, centre) + plane.w < -reach) return false;
    }
    return true;
}
