/*
 * Blends a colour between two ends and passes it to the setter, measuring distance across all four
 * channels.
 */
#include "platform/tween/TweenColorTrack.h"

#include <cmath>

#include "platform/tween/TweenMath.h"

bool TweenColorTrack::SetStart(const Color& start) {
    from_ = start;
    return true;
}

void TweenColorTrack::NextLoop(bool incremental) {
    if (!incremental) return;
    // The old start is kept to find the step: a channel going from 0.2 to 0.5 next goes from 0.5
    // to 0.8.
    const Color previous = from_;
    from_ = to_;
    to_ = {to_.r + (to_.r - previous.r), to_.g + (to_.g - previous.g), to_.b + (to_.b - previous.b),
           to_.a + (to_.a - previous.a)};
}

void TweenColorTrack::Apply(float /*linear*/, float eased) {
    set_(TweenLerp(from_, to_, eased));
}

float TweenColorTrack::Distance() const {
    const float r = to_.r - from_.r;
    const float g = to_.g - from_.g;
    const float b = to_.b - from_.b;
    const float a = to_.a - from_.a;
    return std::sqrt(r * r + g * g + b * b + a * a);
}
