/*
 * Covers the path from gained experience to a chosen upgrade. AddExperience raises the level at
 * once, the bar then fills, and only when it is full does the panel open and the time scale drop
 * to 0. An upgrade method applies its gain and lets the game run again, unless another level is
 * already waiting for its choice. The tests therefore step past the bar's time between adding
 * experience and choosing.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"
#include "survival/SurvivalWorld.h"

namespace {

struct ExperienceWorld {
    SurvivalWorld s;
    PlayerExperience& xp;
    LevelUp& panel;
    // The references are bound from s, which must stay declared before them, since members are
    // initialised in the order of their declaration.
    ExperienceWorld() : xp(*s.experience), panel(*s.levelUp) { s.w.t.Step(); }
    bool PanelShown() { return s.panelUpgrade->activeSelf(); }
    // Past the bar's fill, when a level-up opens the panel.
    void WaitForTheBar() { s.w.t.StepSeconds(PlayerExperience::kBarSeconds + 0.05); }
};

TEST(Experience, TheRequirementDoublesAndTheRemainderCarriesOverOneLevelPerCall) {
    struct Case {
        const char* what;
        int start;
        int added;
        int level;
        int exp;
        int next;
    };
    // Starting from 9, adding 25 makes 34; the level costs 10 and leaves 24. That is more than the
    // new requirement of 20, yet the level stays at 2 because one call gives at most one level.
    const Case cases[] = {
        {"exactly the requirement", 0, 10, 2, 0, 20},
        {"25 at a requirement of 10", 0, 25, 2, 15, 20},
        {"more than the next requirement too", 9, 25, 2, 24, 20},
        {"short of the requirement", 3, 6, 1, 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExperienceWorld e;
        e.xp.currentExp = c.start;
        e.xp.AddExperience(c.added);
        EXPECT_EQ(e.xp.CurrentLevel(), c.level);
        EXPECT_EQ(e.xp.currentExp, c.exp);
        EXPECT_EQ(e.xp.nextExp, c.next);
    }
    // The remainder left above the new requirement levels up with the next call.
    ExperienceWorld e;
    // 34 less 10 leaves 24 at level 2. The later call makes that 25, which pays the 20 for level 3
    // and leaves 5, with the requirement doubled to 40.
    e.xp.currentExp = 9;
    e.xp.AddExperience(25);
    e.WaitForTheBar();
    e.panel.GainStrength();
    e.xp.AddExperience(1);
    EXPECT_EQ(e.xp.CurrentLevel(), 3);
    EXPECT_EQ(e.xp.currentExp, 5);
    EXPECT_EQ(e.xp.nextExp, 40);
}

TEST(Experience, ALevelUpFillsTheBarThenSoundsFreezesAndOpensThePanel) {
    ExperienceWorld e;
    EXPECT_EQ(e.s.levelText->text, "Lv.1");
    EXPECT_EQ(e.s.experienceBar->FillAmount(), 0.0f);
    EXPECT_FALSE(e.PanelShown());

    e.xp.AddExperience(4);
    e.WaitForTheBar();
    EXPECT_FLOAT_EQ(e.s.experienceBar->FillAmount(), 0.4f);

    e.xp.AddExperience(6);
    // Part of the way through the fill: the level has already been gained, but the sound and the
    // panel wait for the bar's end, which the next 0.15 s passes.
    e.s.w.t.StepSeconds(0.2);
    EXPECT_GT(e.s.experienceBar->FillAmount(), 0.4f);
    EXPECT_FALSE(e.PanelShown());
    EXPECT_EQ(e.s.Sounds("levelup"), 0);
    e.s.w.t.StepSeconds(0.15);
    EXPECT_EQ(e.s.Sounds("levelup"), 1);
    EXPECT_TRUE(e.PanelShown());
    EXPECT_EQ(e.s.TimeScale(), 0.0f);
    EXPECT_EQ(e.s.levelText->text, "Lv.2");
    EXPECT_EQ(e.s.experienceBar->FillAmount(), 0.0f);  // emptied, its tween toward 0 of 20 frozen
}

TEST(Experience, EachUpgradeGivesItsGainAndLetsTheGameRunAgain) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop call whichever upgrade the case names.
        void (LevelUp::*choice)();
        bool timer;
    };
    const Case cases[] = {
        {"vitality", &LevelUp::GainVitality, false},
        {"endurance, count mode", &LevelUp::GainEndurance, false},
        {"endurance, timer mode", &LevelUp::GainEndurance, true},
        {"strength", &LevelUp::GainStrength, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurvivalWorld s;
        s.hunger->useTimerBased = c.timer;
        s.w.t.Step();
        s.experience->AddExperience(10);
        s.w.t.StepSeconds(PlayerExperience::kBarSeconds + 0.05);
        ASSERT_EQ(s.TimeScale(), 0.0f);
        // In timer mode the meter has been draining since the start, so the gain is measured from
        // the time left just before the choice and not from the full 20 s.
        const float secondsLeft = s.hunger->currentTHunger;
        (s.levelUp->*c.choice)();

        EXPECT_EQ(s.TimeScale(), 1.0f);
        EXPECT_FALSE(s.panelUpgrade->activeSelf());
        const bool vitality = c.choice == &LevelUp::GainVitality;
        const bool endurance = c.choice == &LevelUp::GainEndurance;
        EXPECT_EQ(s.player().health, vitality ? 105 : 100);
        EXPECT_EQ(s.player().GetMaxHealth(), vitality ? 105 : 100);
        EXPECT_EQ(s.player().attackPower, c.choice == &LevelUp::GainStrength ? 2 : 1);
        // Endurance raises the capacity of the mode in use by 3 and leaves the other mode's at 20.
        EXPECT_EQ(s.hunger->GetMaxHunger(), endurance && !c.timer ? 23 : 20);
        EXPECT_EQ(s.hunger->GetMaxTHunger(), endurance && c.timer ? 23.0f : 20.0f);
        EXPECT_FLOAT_EQ(s.hunger->currentTHunger, secondsLeft + (endurance && c.timer ? 3.0f : 0.0f));
    }
}

// Two levels whose bars fill in the same frame each get their own choice.
TEST(Experience, TwoLevelsGainedAtOnceAreChosenOneAfterTheOther) {
    ExperienceWorld e;
    // 10 meets the first requirement and 20 the second, so the level goes from 1 to 3 before a
    // frame has passed.
    e.xp.AddExperience(10);
    e.xp.AddExperience(20);
    e.WaitForTheBar();
    ASSERT_EQ(e.xp.CurrentLevel(), 3);
    // The first choice settles one level only, so the panel stays up and the game stays frozen for
    // the second.
    e.panel.GainVitality();
    EXPECT_TRUE(e.PanelShown());
    EXPECT_EQ(e.s.TimeScale(), 0.0f);
    e.panel.GainStrength();
    EXPECT_FALSE(e.PanelShown());
    EXPECT_EQ(e.s.TimeScale(), 1.0f);
    EXPECT_EQ(e.panel.VitalityChosen(), 1);
    EXPECT_EQ(e.panel.StrengthChosen(), 1);
}

// A level gained while the panel is open waits, frozen, and opens the panel again after the choice.
TEST(Experience, ALevelGainedWhileThePanelIsOpenComesAfterTheChoice) {
    ExperienceWorld e;
    e.xp.AddExperience(10);
    e.WaitForTheBar();
    e.xp.AddExperience(20);
    e.WaitForTheBar();
    EXPECT_EQ(e.s.Sounds("levelup"), 1);
    // Time runs again after this choice, so the second bar can now finish its fill and sound its
    // own level-up.
    e.panel.GainEndurance();
    EXPECT_FALSE(e.PanelShown());
    e.WaitForTheBar();
    EXPECT_EQ(e.s.Sounds("levelup"), 2);
    EXPECT_TRUE(e.PanelShown());
    EXPECT_EQ(e.s.TimeScale(), 0.0f);
}

TEST(Experience, ExperienceOfZeroOrLessIsRefused) {
    ExperienceWorld e;
    // Both diagnostics are announced before the calls that raise them. The second expects only the
    // part of the message that differs by amount.
    e.s.w.t.ExpectDiagnostic(
        "PlayerExperience::AddExperience on PlayerProgress: experience must be greater than 0, not 0; "
        "nothing "
        "was added");
    e.s.w.t.ExpectDiagnostic("experience must be greater than 0, not -5; nothing was added");
    e.xp.AddExperience(0);
    e.xp.AddExperience(-5);
    EXPECT_EQ(e.xp.currentExp, 0);
    e.s.w.t.StepSeconds(PlayerExperience::kBarSeconds);
    EXPECT_EQ(e.s.experienceBar->FillAmount(), 0.0f);
}

TEST(Experience, TheUKeyGivesFiveToNineExperience) {
    ExperienceWorld e;
    e.s.w.Key(KeyCode::U);
    // Even the largest gain, 9, is below the first requirement of 10, so no level is paid for and
    // currentExp holds the whole amount.
    EXPECT_GE(e.xp.currentExp, 5);
    EXPECT_LE(e.xp.currentExp, 9);
}

}  // namespace
