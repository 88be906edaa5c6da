#pragma once

#include <array>

#include "core/Types.h"
#include "platform/physics/Bounds.h"

// The six planes of a view-projection volume, for throwing away what a view cannot see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // True when the axis-aligned box around `centre` with half-sizes `extents` may be seen: it
    // reaches into the box around the volume and lies wholly outside none of its planes.
    bool MayContain(const Vec3& centre, const Vec3& extents) const;
    // The world box around the volume's eight corners.
    const Bounds& WorldBounds() const { return bounds_; }

private:
    std::array<glm::vec4, 6> planes_;
    Bounds bounds_;
};
