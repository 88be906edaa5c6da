#pragma once

#include <cstdint>
#include <random>

// The one shared random generator of the game. The game never seeds it; a run started
// with a seed (for replays and tests) is reproducible.
class Random {
public:
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; either end may come up.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
    static void Seed(uint64_t seed);
    // Draws an unseeded, nondeterministic state again.
    static void Reseed();

private:
    // Evenly in [0, span), for a span of at least 1.
    static uint32_t Below(uint32_t span);
    static std::mt19937_64& Engine();
};
