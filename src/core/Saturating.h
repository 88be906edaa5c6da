#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// Counters (health, gold, food, experience) saturate at the int limits instead of wrapping.
inline int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

inline int SaturatingAdd(int value, long long change) {
    return Saturate(static_cast<long long>(value) + change);
}

// A computed share, truncated toward zero and held to the int range; not a number counts as 0.
inline int SaturateTruncated(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::trunc(std::clamp<double>(value, INT_MIN, INT_MAX)));
}
