#pragma once

#include "core/Types.h"

// Geometry constants of the strip and its hexagonal prototype, and the noise bounds the
// path shape normalises against.
class Math {
public:
    static constexpr float HEX_RADIUS = 2.0f;
    static constexpr float HEX_X = 1.5f;
    static constexpr float HEX_Z = 1.7320508f;
    static constexpr float HEX_Z_HALF = 0.8660254f;
    static constexpr float PERLIN_MAX = 0.8024275f;
    static constexpr float PERLIN_MIN = 0.1281187f;

    // Stands for "no position"; the pool parks idle copies here.
    static inline const Vec3 Vector3Null{-10000.0f, -10000.0f, -10000.0f};

    static bool IsEven(int num);
};
