/*
 * Checks when the Eat button's glow pulses and when its "full" label shows. Each test builds an
 * EatWorld, then reads the glow's alpha over sixty frames or taps the button with a simulated
 * press and release at its centre. The results are read from the meter, the sounds and the label.
 */
#include "survival/EatButtonFX.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"
#include "survival/SurvivalWorld.h"

namespace {

// The game's Eat button over a timer-mode meter of 20 s.
struct EatWorld {
    SurvivalWorld s;
    Hunger& h;
    EatButtonFX& fx;
    explicit EatWorld(int food, float secondsLeft)
        : h(*s.hunger), fx(*s.w.FindAny("ButtonEat")->GetComponent<EatButtonFX>()) {
        h.useTimerBased = true;
        h.currentFood = food;
        s.w.t.Step();
        // Set after the first step, because the value held at start becomes the capacity. 6 s
        // given here is 6 of 20, a low meter; given earlier it would be a full meter of 6.
        h.currentTHunger = secondsLeft;
    }
    void TapEat() {
        const Vec2 centre = s.w.FindAny("ButtonEat")->GetComponent<RectTransform>()->ScreenCenter();
        s.w.Press(centre);
        s.w.Release(centre);
    }
    // The glow's faintest and strongest over the next second.
    std::pair<float, float> GlowRange() {
        // The bounds start at opposite ends so that the first frame replaces them. A glow that
        // stays dark gives 0 for both.
        float low = 1.0f;
        float high = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            s.w.t.Step();
            low = std::min(low, fx.glow->color.a);
            high = std::max(high, fx.glow->color.a);
        }
        return {low, high};
    }
};

TEST(EatButtonFX, PulsesWhileTheMeterIsLowAndFoodIsCarried) {
    struct Case {
        const char* what;
        int food;
        float secondsLeft;
        bool pulses;
    };
    const Case cases[] = {
        {"a low meter with food", 3, 6.0f, true},
        {"starving with food", 1, 0.0f, true},
        {"a low meter and nothing to eat", 0, 6.0f, false},
        {"a meter well filled", 3, 12.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EatWorld e(c.food, c.secondsLeft);
        const auto [low, high] = e.GlowRange();
        EXPECT_EQ(e.fx.IsPulsing(), c.pulses);
        if (c.pulses) {
            EXPECT_LT(low, 0.4f);
            EXPECT_GT(high, 0.7f);
        } else {
            // The highest alpha being 0 means the glow was dark in every sampled frame.
            EXPECT_EQ(high, 0.0f);
        }
    }
}

TEST(EatButtonFX, AMealStopsThePulseAndTheRunsEndStopsItToo) {
    EatWorld e(3, 6.0f);
    e.s.w.t.Step();
    ASSERT_TRUE(e.fx.IsPulsing());
    e.TapEat();
    EXPECT_EQ(e.h.currentFood, 2);
    EXPECT_EQ(e.GlowRange().second, 0.0f);

    // The meal filled the meter, so it is lowered again to start a second pulse for the deadly
    // blow to stop.
    e.h.currentTHunger = 3.0f;
    e.s.w.t.Step();
    ASSERT_TRUE(e.fx.IsPulsing());
    e.s.player().TakeDamage(1000);
    EXPECT_EQ(e.GlowRange().second, 0.0f);
}

TEST(EatButtonFX, AMealRefusedAtAFullMeterShowsFullAndSpendsNothing) {
    EatWorld e(3, 20.0f);
    const Text& full = *e.fx.fullLabel;
    EXPECT_EQ(full.color.a, 0.0f);
    e.TapEat();
    EXPECT_EQ(e.h.currentFood, 3);
    EXPECT_EQ(e.s.Sounds("full"), 1);
    EXPECT_EQ(e.s.Sounds("eat"), 0);
    EXPECT_FLOAT_EQ(full.color.a, 1.0f);
    e.s.w.t.StepSeconds(EatButtonFX::kFullShownSeconds + EatButtonFX::kFullFadeSeconds + 0.1);
    EXPECT_EQ(full.color.a, 0.0f);
}

}  // namespace
