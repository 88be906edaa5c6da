#include "core/Random.h"

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

// Our own mapping rather than a standard distribution, whose results differ between standard
// libraries: a seeded run must repeat everywhere. Multiplying 32 random bits by the span puts the
// draw in the high half; the few low halves that would favour some draws are drawn again.
uint32_t Random::Below(uint32_t span) {
    auto draw = [span] { return static_cast<uint64_t>(Engine()() >> 32) * span; };
    uint64_t product = draw();
    if (static_cast<uint32_t>(product) < span) {
        // 2^32 mod span: how many low halves would make the high halves uneven.
        const uint32_t uneven = static_cast<uint32_t>(-span) % span;
        while (static_cast<uint32_t>(product) < uneven) product = draw();
    }
    return static_cast<uint32_t>(product >> 32);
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
