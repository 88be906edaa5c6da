#pragma once

#include <cstdint>

// A small seeded generator for building sounds. Sounds never draw from the game's shared Random,
// so the same seed always builds the same samples, whatever the game did before.
class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed);

    // In [0, 1).
    float Uniform();
    // In [-1, 1): one sample of white noise.
    float Bipolar() { return 2.0f * Uniform() - 1.0f; }
    float Range(float low, float high) { return low + (high - low) * Uniform(); }

private:
    uint64_t NextBits();

    uint64_t state_;
};
