/*
 * Exercises the hunger meter in its two modes: a count drained by calls to AddHunger, and a timer
 * that runs down with game time and hurts the player in ticks once it is empty. Both modes share
 * the carried food, the bar, the food text and the warning. The meter's values at start become its
 * capacities, so a value set before the first step defines the capacity and one set later only the
 * level. The bar moves by a tween, so tests of the count mode step past kBarSeconds before reading
 * its fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"
#include "survival/HungerNotification.h"
#include "survival/SurvivalWorld.h"

namespace {

// The 10 is the capacity that AddFood keeps the carried food within.
std::string FoodText(int food) {
    return std::to_string(food) + "/10";
}

// A started world in the timer mode, with its defaults: 20 s of food, a tick of 1 every second.
struct TimerWorld {
    SurvivalWorld s;
    Hunger& h;
    explicit TimerWorld(int food = 5) : h(*s.hunger) {
        h.useTimerBased = true;
        h.currentFood = food;
        s.w.t.Step();
    }
    // The punch is a change of scale, so any scale other than exactly 1 counts. A finished or
    // stopped punch has to put the exact size back.
    bool FramePunched() { return s.hungerFrame->transform().LocalScale() != Vec3(1.0f); }
    // Steps frame by frame until the frame is punched out of its size, for at most that long.
    bool PunchedWithin(double seconds) {
        // Each pass counts one frame as 1/60 s. The return comes on the first punched frame, which
        // leaves the world in the middle of the punch for the caller's next check.
        for (double waited = 0.0; waited < seconds; waited += 1.0 / 60.0) {
            s.w.t.Step();
            if (FramePunched()) return true;
        }
        return false;
    }
};

// A meal at a meter that reads full would cost a unit for nothing: it is refused with the "full"
// sound instead.
TEST(Hunger, CountModeMealsNeedTheFoodTheyEatAndRoomInTheMeter) {
    struct Case {
        const char* what;
        int food;
        int meter;
        int meal;
        int foodAfter;
        int meterAfter;
        int eatSounds;
    };
    // A meal gives 5 points whatever its size: 10 becomes 15, and a meal of 3 units turns 4 into 9
    // while the food falls from 3 to 0. From 18 the sum would be 23 and is cut to 20.
    const Case cases[] = {
        {"a meal restores its points", 5, 10, 1, 4, 15, 1},
        {"a full meter refuses the meal", 5, 20, 1, 5, 20, 0},
        {"a meter one point short of full is as good as full", 5, 19, 1, 5, 19, 0},
        {"two points short eats", 5, 18, 1, 4, 20, 1},
        {"a bigger meal restores the same points", 3, 4, 3, 0, 9, 1},
        {"nothing carried", 0, 10, 1, 0, 10, 0},
        {"less carried than the meal", 1, 10, 3, 1, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurvivalWorld s;
        s.hunger->currentFood = c.food;
        s.w.t.Step();
        // The meter is lowered only after the first step; before it, this value would be taken as
        // the capacity and each meter would count as full.
        s.hunger->currentHunger = c.meter;
        s.hunger->RemoveHunger(c.meal);
        EXPECT_EQ(s.hunger->currentFood, c.foodAfter);
        EXPECT_EQ(s.hunger->currentHunger, c.meterAfter);
        EXPECT_EQ(s.Sounds("eat"), c.eatSounds);
        EXPECT_EQ(s.foodText->text, FoodText(c.foodAfter));
        // Too little food fails silently, so a refusal is counted only when the food would have
        // sufficed. With 1 carried and a meal of 3, neither sound plays.
        const bool refused = c.food >= c.meal && c.eatSounds == 0;
        EXPECT_EQ(s.Sounds("full"), refused ? 1 : 0);
        EXPECT_EQ(s.hunger->MealsRefused(), refused ? 1 : 0);
        // The meter was set by hand, which the bar does not notice, so its fill is compared only
        // where a meal has refreshed it.
        if (c.eatSounds == 0) continue;
        s.w.t.StepSeconds(Hunger::kBarSeconds + 0.05);
        EXPECT_FLOAT_EQ(s.hungerBar->FillAmount(), static_cast<float>(c.meterAfter) / 20.0f);
    }
}

TEST(Hunger, TimerModeMealsNeedTheFoodTheyEatAndRoomInTheMeterAndFillUpToTheCapacity) {
    struct Case {
        const char* what;
        int food;
        float left;
        int meal;
        int foodAfter;
        float meterAfter;
        int eatSounds;
    };
    // In the first case 15 s plus 30 s makes 45 s, which is cut to the capacity of 20 s.
    const Case cases[] = {
        {"15 s left and 30 s eaten fill the 20 s capacity", 5, 15.0f, 1, 4, 20.0f, 1},
        {"nothing carried", 0, 15.0f, 1, 0, 15.0f, 0},
        {"less carried than the meal", 1, 15.0f, 3, 1, 15.0f, 0},
        {"a full meter refuses the meal", 5, 20.0f, 1, 5, 20.0f, 0},
        {"a meter that reads full refuses it too", 5, 19.5f, 1, 5, 19.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimerWorld t(c.food);
        t.h.currentTHunger = c.left;
        // No frame passes between setting the meter and the meal, so nothing drains and the
        // refused cases can expect the value they started with.
        t.h.RemoveTHunger(c.meal);
        EXPECT_EQ(t.h.currentFood, c.foodAfter);
        EXPECT_FLOAT_EQ(t.h.currentTHunger, c.meterAfter);
        EXPECT_EQ(t.s.Sounds("eat"), c.eatSounds);
        EXPECT_EQ(t.s.Sounds("full"), c.food >= c.meal && c.eatSounds == 0 ? 1 : 0);
        EXPECT_EQ(t.s.foodText->text, FoodText(c.foodAfter));
    }
}

TEST(Hunger, CountModeDrainGoesBelowZeroThenHurtsByOneWhateverTheAmount) {
    SurvivalWorld s;
    s.w.t.Step();
    EXPECT_FALSE(s.warning->activeSelf());
    EXPECT_EQ(s.notification->transform().SiblingIndex(), 0);  // drawn beneath the rest of the HUD
    s.hunger->currentHunger = 2;
    // 2 less 3 is kept as -1 rather than stopped at 0, and the drain that crosses zero does not
    // hurt yet.
    s.hunger->AddHunger(3);
    EXPECT_EQ(s.hunger->currentHunger, -1);
    s.w.t.StepSeconds(Hunger::kBarSeconds + 0.05);
    EXPECT_EQ(s.hungerBar->FillAmount(), 0.0f);
    EXPECT_TRUE(s.warning->activeSelf());
    EXPECT_EQ(s.Hurts(), 0);

    // The meter is already below zero, so this drain costs 1 health, not 7, and puts the meter
    // back to 0.
    s.hunger->AddHunger(7);
    EXPECT_EQ(s.hunger->currentHunger, 0);
    EXPECT_EQ(s.player().health, 99);
    EXPECT_EQ(s.Hurts(), 1);
}

TEST(Hunger, TimerModeStarvesAfterItsTimeAndTicksEverySecondUntilAMeal) {
    TimerWorld t;
    // 0.1 s of the 20 s is left, hence a fill of about 0.005. The tolerance allows for the
    // rounding of whole frames.
    t.s.w.t.StepSeconds(19.9);
    EXPECT_EQ(t.s.player().health, 100);
    EXPECT_FALSE(t.s.indicator->activeSelf());
    EXPECT_NEAR(t.s.hungerBar->FillAmount(), 0.1f / 20.0f, 1e-3f);

    t.s.w.t.StepSeconds(0.11);
    EXPECT_EQ(t.h.currentTHunger, 0.0f);
    EXPECT_EQ(t.s.player().health, 99);  // the first tick comes at once
    EXPECT_TRUE(t.s.indicator->activeSelf());
    EXPECT_TRUE(t.s.warning->activeSelf());
    EXPECT_TRUE(t.PunchedWithin(0.2));
    t.s.w.t.StepSeconds(0.3);
    EXPECT_FALSE(t.FramePunched());  // a punch lasts a third of the interval
    // The clock stands a little past 20.3 s, so this second passes the tick at 21 s and the
    // following one the tick at 22 s.
    t.s.w.t.StepSeconds(1.0);
    EXPECT_EQ(t.s.player().health, 98);
    t.s.w.t.StepSeconds(1.0);
    EXPECT_EQ(t.s.player().health, 97);

    // Brings the clock to about 23.2 s, inside the punch that began at 23 s and lasts a third of a
    // second.
    t.s.w.t.StepSeconds(0.9);
    ASSERT_TRUE(t.PunchedWithin(0.2));  // the tick at 23 s
    const int fed = t.s.player().health;
    // Eaten in the middle of a punch, the meal must put the frame back to its size at once, not
    // merely prevent the next tick.
    t.h.RemoveTHunger(1);
    EXPECT_EQ(t.h.currentTHunger, 20.0f);
    EXPECT_FALSE(t.FramePunched());
    // 1.5 s is longer than the tick interval, so a tick still scheduled would show itself here.
    EXPECT_FALSE(t.PunchedWithin(1.5));
    EXPECT_EQ(t.s.player().health, fed);
    EXPECT_FALSE(t.s.indicator->activeSelf());
    EXPECT_FALSE(t.s.warning->activeSelf());
}

TEST(Hunger, TheMeterAndTheTicksStandStillWhileFrozenAndTheTicksEndAtDeath) {
    SurvivalWorld s;
    Hunger& h = *s.hunger;
    h.useTimerBased = true;
    // Set before the first step, so the capacity is 1 s as well and the meter starts full.
    h.currentTHunger = 1.0f;
    s.w.t.Step();
    // Two ticks are enough to kill: the first leaves 1 health and the second ends the run.
    s.player().health = 2;
    s.w.t.StepSeconds(0.5);
    s.SetTimeScale(0.0f);
    const float left = h.currentTHunger;
    s.w.t.StepSeconds(2.0);
    EXPECT_EQ(h.currentTHunger, left);

    s.SetTimeScale(1.0f);
    // Together with the 0.5 s before the freeze this makes 1.05 s of running time, just past the
    // first tick. The 2 s spent frozen count for nothing.
    s.w.t.StepSeconds(0.55);
    ASSERT_EQ(s.player().health, 1);
    s.SetTimeScale(0.0f);
    s.w.t.StepSeconds(3.0);
    EXPECT_EQ(s.player().health, 1);

    s.SetTimeScale(1.0f);
    s.w.t.StepSeconds(1.0);
    EXPECT_TRUE(PlayerSquare::isDead);
    const int hurts = s.Hurts();
    s.w.t.StepSeconds(3.0);
    EXPECT_EQ(s.Hurts(), hurts);
    // Looks at the schedule itself, because a tick that still ran but no longer hurt would leave
    // the count of hurts unchanged.
    EXPECT_FALSE(h.IsInvoking("HungerDamage"));
}

// Both warnings line the screen's edges: the fog's is cold and steady, the starving one warm and
// throbbing, so one glance tells them apart.
TEST(Hunger, TheStarvingWarningThrobsWarmWhereTheFogsWarningIsCold) {
    TimerWorld t;
    const auto images = [](const GameObject& root) { return root.GetComponentsInChildren<Image>(true); };
    const std::vector<Image*> fog = images(*t.s.w.FindAny("FogWarning"));
    const std::vector<Image*> hunger = images(*t.s.warning);
    // A loop over no images would pass without checking anything, so both lists must first be
    // shown to hold some.
    ASSERT_FALSE(fog.empty());
    ASSERT_FALSE(hunger.empty());
    for (const Image* image : fog) EXPECT_GT(image->color.b, image->color.r) << image->gameObject().name;
    for (const Image* image : hunger) {
        EXPECT_GT(image->color.r, image->color.b + 0.5f) << image->gameObject().name;
        EXPECT_GT(image->color.r, image->color.g) << image->gameObject().name;
    }

    // Less than one frame of time is left, so the player starves from the first step and the
    // sampled second is spent throbbing.
    t.h.currentTHunger = 0.01f;
    const PanelGroup& group = *t.s.warning->GetComponent<PanelGroup>();
    float faintest = 1.0f;
    float strongest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        t.s.w.t.Step();
        faintest = std::min(faintest, group.alpha);
        strongest = std::max(strongest, group.alpha);
    }
    ASSERT_TRUE(t.s.warning->activeSelf());
    EXPECT_LT(faintest, 0.5f);
    EXPECT_GT(strongest, 0.95f);

    t.s.SetTimeScale(0.0f);  // a pause holds the throb where it is
    const float held = group.alpha;
    t.s.w.t.StepSeconds(0.3);
    EXPECT_EQ(group.alpha, held);
}

TEST(Hunger, AddFoodKeepsTheCarriedFoodWithinItsCapacity) {
    struct Case {
        int carried;
        int added;
        int after;
    };
    // 9 and 3 make 12, cut to 10; 5 less 20 would be -15 and stops at 0; 4 and 2 stay within the
    // range.
    for (const Case& c : {Case{9, 3, 10}, Case{5, -20, 0}, Case{4, 2, 6}}) {
        SCOPED_TRACE(c.added);
        SurvivalWorld s;
        s.hunger->currentFood = c.carried;
        s.w.t.Step();
        s.hunger->AddFood(c.added, false);
        EXPECT_EQ(s.hunger->currentFood, c.after);
        EXPECT_EQ(s.foodText->text, FoodText(c.after));
    }
}

TEST(Hunger, AKetupatRefreshesOnlyTheFoodTextOtherFoodTheBarToo) {
    SurvivalWorld s;
    s.w.t.Step();
    // Lets the bar settle at full first, so that a later change can only come from AddFood.
    s.w.t.StepSeconds(Hunger::kBarSeconds + 0.05);
    s.hunger->currentHunger = 10;  // changed behind the bar's back
    s.hunger->AddFood(1, true);
    s.w.t.StepSeconds(Hunger::kBarSeconds + 0.05);
    EXPECT_EQ(s.foodText->text, "6/10");
    EXPECT_EQ(s.hungerBar->FillAmount(), 1.0f);
    // Food that is no ketupat refreshes the bar too, which now finds the 10 of 20 set by hand and
    // goes to a half.
    s.hunger->AddFood(1, false);
    s.w.t.StepSeconds(Hunger::kBarSeconds + 0.05);
    EXPECT_EQ(s.foodText->text, "7/10");
    EXPECT_FLOAT_EQ(s.hungerBar->FillAmount(), 0.5f);
}

TEST(Hunger, ANonPositiveTickIntervalOrAnEmptyCapacityIsRefusedForTheDefault) {
    SurvivalWorld s;
    Hunger& h = *s.hunger;
    h.useTimerBased = true;
    h.hungerDamageTimer = 0.0f;
    h.currentTHunger = 0.0f;
    h.currentHunger = 0;
    // The settings are checked during the first step, so the diagnostics have to be expected
    // before it.
    s.w.t.ExpectDiagnostic(
        "Hunger::CheckSettings on Player: hungerDamageTimer must be greater than 0, not 0; using 1 s");
    s.w.t.ExpectDiagnostic(
        "the hunger capacity (currentHunger at start) must be greater than 0, not 0; using 20");
    s.w.t.ExpectDiagnostic(
        "the hunger time capacity (currentTHunger at start) must be greater than 0, not 0");
    s.w.t.Step();
    EXPECT_EQ(h.GetMaxHunger(), Hunger::kDefaultCapacity);
    EXPECT_EQ(h.GetMaxTHunger(), static_cast<float>(Hunger::kDefaultCapacity));

    // The ticks go on at the default interval instead of hurting once.
    h.currentTHunger = 0.01f;
    // The meter empties in the first frame and hurts at once, then again after 1, 2 and 3 s: four
    // ticks take 100 to 96.
    s.w.t.StepSeconds(3.5);
    EXPECT_EQ(s.player().health, 96);
}

TEST(Hunger, TimeGivenToAStarvingPlayerEndsTheTicks) {
    TimerWorld t;
    t.h.currentTHunger = 0.01f;
    t.s.w.t.StepSeconds(0.1);
    ASSERT_EQ(t.s.player().health, 99);
    // The 10 s are added to the capacity and to the time left alike: 20 becomes 30, and 0 becomes
    // 10. A meter above zero ends the starving without a meal.
    t.h.IncreaseHunger(10);
    EXPECT_EQ(t.h.GetMaxTHunger(), 30.0f);
    EXPECT_FLOAT_EQ(t.h.currentTHunger, 10.0f);
    // Long enough for two more ticks if the schedule had survived.
    t.s.w.t.StepSeconds(2.0);
    EXPECT_EQ(t.s.player().health, 99);
    EXPECT_FALSE(t.s.indicator->activeSelf());
}

}  // namespace
