/*
 * Advances the scaled and real clocks once a frame and pays out the gathered scaled time in fixed
 * steps.
 */
#include "platform/time/Time.h"

#include <algorithm>

void Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledSinceStart_ += unscaledDeltaTime_;
    sinceStart_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

bool Time::TakeFixedStep() {
    // A small tolerance keeps 0.02 s steps from slipping a frame through rounding.
    constexpr double kTolerance = 1e-7;
    if (fixedDeltaTime_ <= 0.0f || fixedAccumulator_ + kTolerance < fixedDeltaTime_) return false;
    fixedAccumulator_ -= fixedDeltaTime_;
    // The tolerance may grant a step slightly early, which would leave a tiny negative remainder.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
    return true;
}
