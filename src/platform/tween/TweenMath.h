#pragma once

#include <cmath>
#include <glm/geometric.hpp>

#include "core/Color.h"
#include "core/Types.h"

// A blend that is exact at both ends, so a tween starts and lands on its values to the last bit.
template <typename Value>
Value TweenLerp(const Value& from, const Value& to, float t) {
    return from * (1.0f - t) + to * t;
}

// How far a speed-based tween has to go: a colour's distance is taken over all four channels.
inline float TweenDistance(float from, float to) {
    return std::abs(to - from);
}
inline float TweenDistance(const Vec3& from, const Vec3& to) {
    return glm::length(to - from);
}
inline float TweenDistance(const Color& from, const Color& to) {
    const Color change = to - from;
    return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b + change.a * change.a);
}
