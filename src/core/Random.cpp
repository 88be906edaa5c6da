#include "core/Random.h"

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
    return draw(Engine());
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come up.
    constexpr uint64_t kSteps = (1u << 24) - 1;
    return static_cast<float>(Engine()() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

void Random::Reseed() {
    Engine().seed(std::random_device{}());
}
