/*
 * Samples Noise::Perlin over many points to check its range, repeatability and smoothness, and its
 * value at whole numbers.
 */
#include "platform/math/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(NoiseTest, StaysRoughlyWithinZeroToOneAndActuallyVaries) {
    // Each starts at the opposite end so that samples pull them apart; a constant 0.5 would fail
    // both spread checks below.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float value = Noise::Perlin(i * 0.137f - 13.0f, j * 0.291f + 7.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_GE(lowest, -0.05f);
    EXPECT_LE(highest, 1.05f);
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
}

TEST(NoiseTest, IsDeterministicAndSmooth) {
    for (float x = -5.0f; x < 5.0f; x += 0.71f) {
        const float value = Noise::Perlin(x, 2.0f * x);
        EXPECT_EQ(Noise::Perlin(x, 2.0f * x), value);
        EXPECT_NEAR(Noise::Perlin(x + 0.001f, 2.0f * x), value, 0.01f);
    }
}

TEST(NoiseTest, IsOneHalfOnWholeNumberPoints) {
    // Gradient noise is zero at its lattice points, which on a 0 to 1 scale is the middle.
    for (int x = -3; x <= 3; ++x) EXPECT_FLOAT_EQ(Noise::Perlin(static_cast<float>(x), 11.0f), 0.5f);
}

}  // namespace
