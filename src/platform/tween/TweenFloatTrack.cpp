/*
 * Blends a float between two ends and passes the result to its setter.
 */
#include "platform/tween/TweenFloatTrack.h"

#include <cmath>

#include "platform/tween/TweenMath.h"

bool TweenFloatTrack::SetStart(float start) {
    from_ = start;
    return true;
}

// An incremental loop shifts both ends by one span: 0 to 5 becomes 5 to 10.
void TweenFloatTrack::NextLoop(bool incremental) {
    if (!incremental) return;
    const float change = to_ - from_;
    from_ = to_;
    to_ += change;
}

void TweenFloatTrack::Apply(float /*linear*/, float eased) {
    set_(TweenLerp(from_, to_, eased));
}

float TweenFloatTrack::Distance() const {
    return std::abs(to_ - from_);
}
