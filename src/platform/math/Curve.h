#pragma once

#include <vector>

// A float-to-float curve through keys, evaluated like an animation curve: a cubic Hermite segment
// between neighbouring keys, held at the first and last value outside them.
class Curve {
public:
    // Tangents are slopes in value per unit of time.
    struct Key {
        float time;
        float value;
        float inTangent;
        float outTangent;
    };

    Curve() = default;
    // Keys may come in any order; keys whose time is not a number are dropped.
    explicit Curve(std::vector<Key> keys);

    // A straight line through both points, held at their values outside them.
    static Curve Linear(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    // 0 for a curve without keys.
    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
