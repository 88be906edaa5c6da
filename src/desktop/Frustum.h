#pragma once

#include <array>

#include "core/Types.h"

// The six planes of a view-projection volume, for throwing away what a view cannot see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // True when the axis-aligned box around `centre` with half-sizes `extents` may be seen.
    bool MayContain(const Vec3& centre, const Vec3& extents) const;

private:
    std::array<glm::vec4, 6> planes_;
};
