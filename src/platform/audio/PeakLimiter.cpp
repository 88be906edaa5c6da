#include "platform/audio/PeakLimiter.h"

#include <cmath>

namespace {

// Below this distance from 1 the recovering gain counts as fully back, so a quiet stream after
// a loud one is again passed through exactly.
constexpr float kGainSnap = 1e-5f;

}  // namespace

PeakLimiter::PeakLimiter(float sampleRate) : releaseKeep_(std::exp(-1.0f / (kReleaseSeconds * sampleRate))) {}

// The reduction (1 - gain) is what decays: near 1 a float gain could not take steps that small.
float PeakLimiter::Process(float sample) {
    if (reduction_ > 0.0f) {
        reduction_ *= releaseKeep_;
        if (reduction_ < kGainSnap) reduction_ = 0.0f;
    }
    const float level = std::abs(sample);
    if (level > kCeiling) ++samplesOverCeiling_;
    if (level * Gain() > kCeiling) reduction_ = 1.0f - kCeiling / level;
    return sample * Gain();
}
