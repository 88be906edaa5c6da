/*
 * Turns envelope times in seconds into the sample counts and decay factor that Next and ApplyTo
 * step through. Begin has to run first: until then the total is zero and Next returns silence.
 */
#include "synth/SynthEnvelope.h"

#include <algorithm>
#include <cmath>

SynthEnvelope::SynthEnvelope(float attack, float decay, float release, float length)
    : attack_(attack), decay_(decay), release_(release), length_(length) {}

SynthEnvelope SynthEnvelope::Hit(float attack, float decay, float length, float release) {
    return SynthEnvelope(attack, decay, release, length);
}

SynthEnvelope SynthEnvelope::Held(float attack, float release, float length) {
    return SynthEnvelope(attack, 0.0f, release, length);
}

void SynthEnvelope::Begin(float sampleRate) {
    sample_ = 0;
    totalSamples_ = std::max(1, static_cast<int>(length_ * sampleRate));
    attackSamples_ = std::max(1, static_cast<int>(attack_ * sampleRate));
    releaseSamples_ = std::clamp(static_cast<int>(release_ * sampleRate), 1, totalSamples_);
    // The level falls to 1/e over each decay_ seconds; a decay of 0 keeps it at 1.
    decayFactor_ = decay_ > 0.0f ? std::exp(-1.0f / (decay_ * sampleRate)) : 1.0f;
    decayLevel_ = 1.0f;
}
