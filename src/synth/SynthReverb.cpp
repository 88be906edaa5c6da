#include "synth/SynthReverb.h"

#include <algorithm>

namespace {

// Mutually prime delays in samples at 44.1 kHz, so the echoes never line up into a buzz.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356};
constexpr int kAllPassDelays[] = {556, 441};

std::vector<float> DelayLine(int samplesAt44k, float sampleRate) {
    return std::vector<float>(static_cast<size_t>(std::max(1.0f, samplesAt44k * sampleRate / 44100.0f)));
}

}  // namespace

SynthReverb::SynthReverb(float roomSize, float damping, float sampleRate)
    : feedback_(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 0.99f)), damping_(std::clamp(damping, 0.0f, 1.0f)) {
    static_assert(std::size(kCombDelays) == kCombs && std::size(kAllPassDelays) == kAllPasses);
    for (int i = 0; i < kCombs; ++i) combs_[i].line = DelayLine(kCombDelays[i], sampleRate);
    for (int i = 0; i < kAllPasses; ++i) allPasses_[i].line = DelayLine(kAllPassDelays[i], sampleRate);
}
