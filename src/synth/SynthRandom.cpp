#include "synth/SynthRandom.h"

namespace {

// Spreads nearby seeds (0, 1, 2...) over the whole state space.
uint64_t SplitMix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

SynthRandom::SynthRandom(uint64_t seed) : state_(SplitMix(seed)) {
    // Xorshift never leaves an all-zero state.
    if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
}

uint64_t SynthRandom::NextBits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

float SynthRandom::Uniform() {
    // The top 24 bits fill a float's mantissa exactly.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(1u << 24);
}
