/*
 * Converts between handle travel and decibels with a base-2 logarithm and its inverse.
 */
#include "frontend/VolumeTravel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

float VolumeTravel::DecibelsAt(float travel) {
    // Written as a negated test so that NaN also gives silence, and the logarithm never sees zero.
    if (!(travel > 0.0f)) return AudioMixer::kSilentDecibels;
    const float decibels = kDecibelsPerDoubling * std::log2(std::min(travel, 1.0f));
    // Very small travel would fall below the mixer's floor: 0.001 gives about -99.7 dB, raised to
    // -80.
    return std::max(decibels, AudioMixer::kSilentDecibels);
}

float VolumeTravel::TravelOf(float decibels) {
    if (decibels <= AudioMixer::kSilentDecibels) return 0.0f;
    return std::clamp(std::exp2(decibels / kDecibelsPerDoubling), 0.0f, 1.0f);
}

int VolumeTravel::PercentOf(float decibels) {
    return static_cast<int>(std::lround(TravelOf(decibels) * 100.0f));
}
