/*
 * Checks the easing curves as plain functions from progress to value. Every curve must run from 0
 * to 1 and hold those values outside that range; sample points then pin down the individual
 * shapes, and symmetry ties the in, out and in-out forms of a family together. The tables are
 * written by hand, so a new ease is checked only once it is added to them.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

struct Family {
    Ease in;
    Ease out;
    Ease inOut;
};

// Linear is left out because it has no separate in and out forms.
constexpr Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
        // A tween's last step may land a little past its end.
        EXPECT_NEAR(EaseValue(ease, -0.2f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1.3f), 1.0f, 1e-6f);
    }
}

// The expected values follow from the usual formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
// InOutQuint at 0.25 is 16 * 0.25^5 = 0.015625. The elastic and back curves leave the range from 0
// to 1 on the way, hence the negative values and those above 1.
TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},    {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family.in));
        // Adding 0.05f repeatedly gathers rounding errors, so the loop may not land exactly on 1;
        // the end points have their own test.
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            // For the quadratic pair at 0.25: out gives 0.4375, in at 0.75 gives 0.5625, and 1 -
            // 0.5625 is 0.4375 again.
            EXPECT_NEAR(EaseValue(family.out, t), 1.0f - EaseValue(family.in, 1.0f - t), 1e-5f) << t;
            // The in-out form is its own mirror image about the point (0.5, 0.5), so the values at
            // 0.25 and 0.75 add up to 1.
            EXPECT_NEAR(EaseValue(family.inOut, 1.0f - t), 1.0f - EaseValue(family.inOut, t), 1e-5f) << t;
        }
    }
}

TEST(EaseTest, DefaultIsQuadraticOut) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
