/*
 * Pins down the random number source: the exact draws that follow a given seed, and the bounds and
 * evenness of integer ranges. The generator is shared state reached through static calls, so each
 * test seeds it first and the fixture reseeds it afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "core/Random.h"

namespace {

class RandomTest : public ::testing::Test {
protected:
    // Without this, tests that run later in the same process would carry on from the fixed seed.
    void TearDown() override { Random::Reseed(); }
};

// A seed gives the same draws on every standard library: the engine's 64-bit outputs are fixed by
// the language, the mapping is ours, and a separate implementation of both agrees with these figures.
TEST_F(RandomTest, ASeedGivesAFixedSequenceOfIntegerAndFloatDraws) {
    // The expected figures below depend on the order of the calls; a draw added or moved in
    // between would shift those after it.
    Random::Seed(2024);
    std::vector<int> digits;
    for (int i = 0; i < 6; ++i) digits.push_back(Random::Range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{6, 7, 2, 3, 0, 1}));

    std::vector<int> aroundZero;
    for (int i = 0; i < 4; ++i) aroundZero.push_back(Random::Range(-5, 5));
    EXPECT_EQ(aroundZero, (std::vector<int>{4, 0, -3, 0}));

    EXPECT_EQ(Random::Range(-999999, 999999), 134189);
    EXPECT_EQ(Random::Range(-999999, 999999), 205321);
    EXPECT_EQ(Random::Range(3, 4), 3);
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its lower end";

    EXPECT_FLOAT_EQ(Random::Value(), 0.745191813f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.04931641f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.150723234f);
    EXPECT_FLOAT_EQ(Random::Range(-2.0f, 6.0f), 0.708744287f);
    EXPECT_FLOAT_EQ(Random::Range(-2.0f, 6.0f), 5.53999758f);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), 1074442358);
}

TEST_F(RandomTest, IntegerDrawsAreEvenAndNeverReachTheUpperBound) {
    Random::Seed(7);
    constexpr int kDraws = 30000;
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int drawn = Random::Range(-1, 2);
        ASSERT_GE(drawn, -1);
        ASSERT_LT(drawn, 2);
        // Adding 1 maps the possible draws -1, 0 and 1 to the indices 0, 1 and 2.
        ++counts[static_cast<size_t>(drawn + 1)];
    }
    // Each of the three values should come up about 10000 times, and 300 either way is allowed.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 100);

    // The span of this range is 4294967295, which does not fit in an int, so it exercises the
    // widest case of the mapping.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
