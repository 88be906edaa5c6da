/*
 * Keeps named parameters clamped to their own ranges and turns the volume one from decibels into a
 * linear gain. The constructor exposes that parameter, so VolumeGain finds it from the start.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

AudioMixer::AudioMixer() {
    Expose(std::string(kVolumeParameter), kSilentDecibels, 0.0f, 0.0f);
}

void AudioMixer::Expose(std::string name, float minimum, float maximum, float value) {
    const float low = std::min(minimum, maximum);
    const float high = std::max(minimum, maximum);
    // The bounds are sorted above because std::clamp needs low <= high, and NaN is caught here
    // because clamping would let it through.
    parameters_[std::move(name)] = {low, high, std::isnan(value) ? low : std::clamp(value, low, high)};
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto found = parameters_.find(name);
    if (found == parameters_.end() || std::isnan(value)) return false;
    Parameter& parameter = found->second;
    parameter.value = std::clamp(value, parameter.minimum, parameter.maximum);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
    auto found = parameters_.find(name);
    if (found == parameters_.end()) return false;
    out = found->second.value;
    return true;
}

float AudioMixer::VolumeGain() const {
    float decibels = 0.0f;
    GetFloat(kVolumeParameter, decibels);
    return DecibelsToGain(decibels);
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (std::isnan(decibels) || decibels <= kSilentDecibels) return 0.0f;
    // Twenty decibels are a factor of ten: -20 gives 0.1. At -80 this would still give 0.0001,
    // hence the cut to exact zero above.
    return std::pow(10.0f, decibels / 20.0f);
}
