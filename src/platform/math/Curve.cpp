/*
 * Evaluates a curve over keys that the constructor filters and sorts once, which the binary search
 * in Evaluate relies on. Times at or beyond the end keys return early, so Hermite only sees times
 * inside a segment.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

float Hermite(const Curve::Key& left, const Curve::Key& right, float t) {
    // Never zero: Evaluate picks neighbours with left.time <= t < right.time. The slopes are per
    // unit of time, so they are scaled by the span. For Linear(0, 0, 2, 4) at t = 1, s is 0.5 and
    // the terms 0 + 0.5 + 2 - 0.5 give 2.
    const float span = right.time - left.time;
    const float s = (t - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * left.value + startSlopeWeight * span * left.outTangent + endWeight * right.value +
           endSlopeWeight * span * right.inTangent;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const Key& key) { return std::isnan(key.time); });
    // Stable, so keys sharing a time keep their order and make a clean step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. The curve is then a step: v0 up to and including t0, v1
    // after it.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Constant(float value) {
    return Curve({{0.0f, value, 0.0f, 0.0f}});
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // Written as "not after the first key" so that a NaN time also reads the first value.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly after t, so with keys at 0, 1, 1 and 2, t = 1 starts from the
    // later of the two keys at 1.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                        [](float time, const Key& key) { return time < key.time; });
    return Hermite(*(right - 1), *right, t);
}
