/*
 * Derives the filter's coefficients from cutoff and damping, leaving the running state untouched
 * so the cutoff can move mid-sound.
 */
#include "synth/SynthFilter.h"

#include <algorithm>
#include <cmath>

// Flooring q at 0.1 caps the damping at 10 and avoids division by zero.
SynthFilter::SynthFilter(Mode mode, float cutoffHz, float q, float sampleRate)
    : mode_(mode), sampleRate_(sampleRate), damping_(1.0f / std::max(q, 0.1f)) {
    SetCutoff(cutoffHz);
}

void SynthFilter::SetCutoff(float cutoffHz) {
    // Kept below Nyquist, where the prewarped gain would blow up.
    const float clamped = std::clamp(cutoffHz, 10.0f, 0.45f * sampleRate_);
    const float g = std::tan(3.14159265f * clamped / sampleRate_);
    a1_ = 1.0f / (1.0f + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}
