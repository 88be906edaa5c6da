#pragma once

#include "core/Color.h"
#include "core/Types.h"

// Blends that are exact at both ends, so a tween starts and lands on its values to the last bit.
inline float TweenLerp(float from, float to, float t) {
    return from * (1.0f - t) + to * t;
}
inline Vec3 TweenLerp(const Vec3& from, const Vec3& to, float t) {
    return from * (1.0f - t) + to * t;
}
inline Color TweenLerp(const Color& from, const Color& to, float t) {
    return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
            TweenLerp(from.a, to.a, t)};
}
