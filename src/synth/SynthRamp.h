#pragma once

#include <cmath>

// A value stepping exponentially from start to end over a number of steps, then holding there:
// pitch glides and filter sweeps, which the ear hears evenly only on a ratio scale.
class SynthRamp {
public:
    // An end of 0 or less holds the start value.
    SynthRamp(float start, float end, long steps)
        : value_(start),
          end_(end > 0.0f ? end : start),
          factor_(end > 0.0f && steps > 0 ? std::pow(end / start, 1.0f / static_cast<float>(steps)) : 1.0f),
          remaining_(steps) {}

    float value() const { return value_; }

    void Step() {
        if (remaining_ <= 0) return;
        value_ = --remaining_ > 0 ? value_ * factor_ : end_;
    }

private:
    float value_;
    float end_;
    float factor_;
    long remaining_;
};
