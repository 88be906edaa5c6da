/*
 * Checks how a Curve finds the segment for a time and blends its two keys with Hermite weights. A
 * key is written as time, value, in tangent, out tangent. The tests also cover times outside the
 * keys, curves with no key or one key, and two keys at the same time.
 */
#include "platform/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CurveTest, HermiteUsesTheOutTangentOfTheLeftKeyAndTheInTangentOfTheRightKey) {
    // Tangents that must not matter are set wildly, so using the wrong one shows.
    const Curve flat({{0.0f, 0.0f, 50.0f, 0.0f}, {1.0f, 1.0f, 0.0f, -50.0f}});
    // Both slopes in use are 0, so only the right key's value counts: at 0.25 its weight is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);

    // Over a span of 2 a slope of 2 at the start adds span * slope * h10(0.5) = 2 * 2 * 0.125.
    const Curve sloped({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    // The right key's value gives 0.5 and the slope gives another 0.5.
    EXPECT_NEAR(sloped.Evaluate(1.0f), 1.0f, 1e-6f);
    const Curve arriving({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 2.0f, 0.0f}});
    // An arriving slope has a negative weight: 2 * 2 * -0.125 = -0.5, which cancels the 0.5 from
    // the value.
    EXPECT_NEAR(arriving.Evaluate(1.0f), 0.0f, 1e-6f);
}

TEST(CurveTest, PassesThroughEveryKeyAndPicksTheRightSegment) {
    // The keys are given at times 2, 0, 1; Keys() must return them sorted by time.
    const Curve curve({{2.0f, 5.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.5f, -0.5f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
    // Second segment: 3 and 5 with slopes -0.5 and 1 over a span of 1.
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f * 3.0f + 0.125f * -0.5f + 0.5f * 5.0f - 0.125f * 1.0f, 1e-6f);
}

TEST(CurveTest, HoldsTheEndValuesOutsideTheKeys) {
    const Curve curve({{1.0f, 2.0f, 9.0f, 9.0f}, {3.0f, 4.0f, 9.0f, 9.0f}});
    EXPECT_EQ(curve.Evaluate(-100.0f), 2.0f);
    // The steep tangents of 9 must not leak past the end keys.
    EXPECT_EQ(curve.Evaluate(0.999f), 2.0f);
    EXPECT_EQ(curve.Evaluate(3.5f), 4.0f);
    EXPECT_EQ(curve.Evaluate(INFINITY), 4.0f);
    // NaN fails every ordered comparison, so it needs a defined answer: the first key's value.
    EXPECT_EQ(curve.Evaluate(NAN), 2.0f);
}

TEST(CurveTest, EmptySingleAndConstantCurves) {
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f);
    const Curve single({{5.0f, 7.0f, 3.0f, 3.0f}});
    EXPECT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(9.0f), 7.0f);
    EXPECT_EQ(Curve::Constant(0.4f).Evaluate(123.0f), 0.4f);
}

TEST(CurveTest, LinearCurveIsAStraightLine) {
    const Curve line = Curve::Linear(0.0f, 10.0f, 4.0f, 2.0f);
    // 0.25 is exact in binary, so t reaches 4.0 itself and the last key is checked too.
    for (float t = 0.0f; t <= 4.0f; t += 0.25f) EXPECT_NEAR(line.Evaluate(t), 10.0f - 2.0f * t, 1e-5f) << t;
    EXPECT_EQ(line.Evaluate(8.0f), 2.0f);
}

TEST(CurveTest, KeysSharingATimeMakeAStep) {
    // The middle segment has a span of 0; only the times on either side of the step are checked,
    // not time 1 itself.
    const Curve step({{0.0f, 0.0f, 0.0f, 0.0f},
                      {1.0f, 0.0f, 0.0f, 0.0f},
                      {1.0f, 1.0f, 0.0f, 0.0f},
                      {2.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.Evaluate(1.01f), 1.0f);
}

}  // namespace
