#pragma once

#include <algorithm>
#include <climits>

// Counters (health, gold, food, experience) saturate at the int limits instead of wrapping.
inline int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

inline int SaturatingAdd(int value, long long change) {
    return Saturate(static_cast<long long>(value) + change);
}
