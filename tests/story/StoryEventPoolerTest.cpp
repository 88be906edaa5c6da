/*
 * Covers how story events are dealt and what their effects do to a run. Each test builds its own
 * StoryStage, and most then call the pooler directly, without going through the event panels. The
 * dealing tests draw indexes from a queue that refills itself; the effect tests set the player's
 * numbers, run an effect and compare the numbers and the summary phrase. Drains and hunger need
 * time to pass, so those tests step the stage by seconds. The last test covers how the summary is
 * joined to the narration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/Application.h"
#include "platform/system/DebugLog.h"
#include "story/StoryStage.h"
#include "survival/Hunger.h"

namespace {

using Operation = StoryEffect::Operation;

// The parameter is the number of events in the catalogue.
class StoryDealing : public testing::TestWithParam<int> {};

TEST_P(StoryDealing, EveryIndexComesOnceInACycleAndTheNextCycleRefills) {
    StoryStage stage;
    StoryEventPooler& pooler = stage.pooler();
    const int events = GetParam();
    // Blank events will do, because the deal hands out indexes and not events. The queue is
    // refilled after the pool has changed, so that it holds the indexes of the new pool.
    pooler.eventPool.assign(static_cast<size_t>(events), StoryEvent{});
    pooler.RefillQueue();
    std::vector<int> all(static_cast<size_t>(events));
    for (int i = 0; i < events; ++i) all[static_cast<size_t>(i)] = i;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::vector<int> dealt;
        for (int i = 0; i < events; ++i) dealt.push_back(pooler.GetStoryIndex());
        // The order of the deal is left open: with three events 2, 0, 1 is as good as 0, 1, 2, but
        // a repeated or missing index shows after sorting.
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(dealt, all) << "cycle " << cycle;
        // The queue stays empty until the next draw, so from the second cycle on it is
        // GetStoryIndex that refills it.
        EXPECT_TRUE(pooler.storyEventIndexQueue.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, StoryDealing, testing::Values(1, 3, 12),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Events";
                         });

TEST(StoryDealing, AnEmptyCatalogueDealsNothing) {
    StoryStage stage;
    stage.pooler().eventPool.clear();
    stage.pooler().RefillQueue();
    // Asked twice, since the first call finds nothing to refill from and must leave the second
    // with the same answer.
    EXPECT_EQ(stage.pooler().GetStoryIndex(), -1);
    EXPECT_EQ(stage.pooler().GetStoryIndex(), -1);
}

// The first three numbers are set on the player before the effect, the next three are expected
// after it, and the phrase is the exact summary with its closing comma.
struct EffectCase {
    const char* name;
    StoryEffect effect;
    int health, maxHealth, gold;
    int wantHealth, wantMaxHealth, wantGold;
    const char* phrase;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name << ": health " << c.health << "/" << c.maxHealth << " and " << c.gold << " gold become "
         << c.wantHealth << "/" << c.wantMaxHealth << " and " << c.wantGold << ", \"" << c.phrase << "\"";
}

// The share has its own field; the whole-number argument is not used for this operation.
StoryEffect Fraction(float fraction) {
    StoryEffect effect;
    effect.operation = Operation::ADD_HEALTH_BYPERCENTAGE;
    effect.fractionArgument = fraction;
    return effect;
}

// This operation adds its text to the summary as it is, without a comma.
StoryEffect Text(const char* text) {
    StoryEffect effect;
    effect.operation = Operation::ChoiceTest;
    effect.textArgument = text;
    return effect;
}

class StoryEffects : public testing::TestWithParam<EffectCase> {};

TEST_P(StoryEffects, ChangeTheRunAndAddTheirPhrase) {
    StoryStage stage;
    const EffectCase& c = GetParam();
    PlayerSquare& player = stage.player();
    player.health = c.health;
    player.maxHealth = c.maxHealth;
    player.gold = c.gold;
    // Effects append to this message, so it is emptied first to leave the phrase of this one
    // alone.
    stage.pooler().choiceTechnicalMessage.clear();
    stage.pooler().RunEffect(c.effect);
    EXPECT_EQ(player.health, c.wantHealth);
    EXPECT_EQ(player.maxHealth, c.wantMaxHealth);
    EXPECT_EQ(player.gold, c.wantGold);
    EXPECT_EQ(stage.pooler().choiceTechnicalMessage, c.phrase);
    // The drain is left out because its phrase does not go to the log, which a later test checks.
    if (c.effect.operation != Operation::START_HP_DEBUFF && *c.phrase) {
        EXPECT_EQ(stage.t.app().log().Count(c.phrase), 1) << "the summary goes to the log";
    }
}

// The share is taken of the present health, not of the maximum: half of 31 is 15.5, cut to 15, so
// 31/100 becomes 46/115. Plain health raises the maximum as well, 50/100 to 55/105 for 5. A loss
// of 20 gold from 12 stops at 0, yet the phrase still says -20. The drain row shows 48 because no
// time passes here and just the first hit of 2 lands. The food and hunger rows check the phrase
// and that health and gold stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Table, StoryEffects,
    testing::Values(
        EffectCase{"gold", StoryStage::Effect(Operation::ADD_GOLD, 10), 100, 100, 5, 100, 100, 15,
                   "+10 Gold,"},
        EffectCase{"no_gold", StoryStage::Effect(Operation::ADD_GOLD, 0), 100, 100, 5, 100, 100, 5,
                   "+0 Gold,"},
        EffectCase{"lost_gold", StoryStage::Effect(Operation::ADD_GOLD, -5), 100, 100, 12, 100, 100, 7,
                   "-5 Gold,"},
        EffectCase{"more_lost_than_held", StoryStage::Effect(Operation::ADD_GOLD, -20), 100, 100, 12, 100,
                   100, 0, "-20 Gold,"},
        EffectCase{"share_of_present_health", Fraction(0.5f), 31, 100, 0, 46, 115, 0, "Healed to 50%,"},
        // The catalogue refuses such a fraction; were one to come, the share still may not wrap.
        EffectCase{"share_beyond_any_health", Fraction(1e30f), 31, 100, 0, INT_MAX, INT_MAX, 0,
                   "Healed to 100000000000000000000000000000000%,"},
        EffectCase{"to_full", StoryStage::Effect(Operation::ADD_HEALTH_TO_FULL), 40, 100, 0, 100, 100, 0,
                   "Fully Healed,"},
        EffectCase{"already_full", StoryStage::Effect(Operation::ADD_HEALTH_TO_FULL), 100, 100, 0, 100, 100,
                   0, "Fully Healed,"},
        EffectCase{"health", StoryStage::Effect(Operation::ADD_HEALTH, 5), 50, 100, 0, 55, 105, 0, "+5 HP,"},
        EffectCase{"damage", StoryStage::Effect(Operation::DAMAGE_HEALTH, 3), 50, 100, 0, 47, 100, 0,
                   "-3 HP,"},
        EffectCase{"drain", StoryStage::Effect(Operation::START_HP_DEBUFF, 3), 50, 100, 0, 48, 100, 0,
                   "-2HP/s for 3 seconds,"},
        EffectCase{"test_text", Text("abc"), 50, 100, 0, 50, 100, 0, "abc"},
        EffectCase{"food", StoryStage::Effect(Operation::ADD_FOOD, 3), 50, 100, 0, 50, 100, 0, "+3 Food,"},
        EffectCase{"lost_food", StoryStage::Effect(Operation::ADD_FOOD, -2), 50, 100, 0, 50, 100, 0,
                   "-2 Food,"},
        EffectCase{"hunger_to_full", StoryStage::Effect(Operation::ADD_HUNGER_TO_FULL), 50, 100, 0, 50, 100,
                   0, "Full Hunger,"}),
    [](const testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// The game's meter runs on time: a full meter is a full timer, and it ends the starving.
TEST(StoryEffects, FoodAndAFullMeterReachTheHungerOfTheGame) {
    StoryStage stage;
    Hunger& hunger = *stage.t.scene().FindObjectOfType<Hunger>();
    // The steps below rest on the timer, so a meter that runs another way would make them
    // meaningless.
    ASSERT_TRUE(hunger.useTimerBased);
    hunger.currentFood = 2;
    // An empty timer and a second and a half of play bring on the starving that the full meter has
    // to end.
    hunger.currentTHunger = 0.0f;
    stage.StepSeconds(1.5);
    ASSERT_TRUE(hunger.IsStarving());
    stage.pooler().RunEffect(StoryStage::Effect(Operation::ADD_FOOD, 3));
    EXPECT_EQ(hunger.currentFood, 5);
    stage.pooler().RunEffect(StoryStage::Effect(Operation::ADD_HUNGER_TO_FULL));
    EXPECT_EQ(hunger.currentTHunger, hunger.GetMaxTHunger());
    EXPECT_FALSE(hunger.IsStarving());
    // Taken after the meter is filled, so that health lost to the earlier starving does not count.
    const int health = stage.player().health;
    stage.StepSeconds(2.0);
    EXPECT_EQ(stage.player().health, health) << "no starvation tick after the meter was filled";
}

TEST(StoryEffects, PhrasesJoinWithNothingBetween) {
    StoryStage stage;
    stage.pooler().choiceTechnicalMessage.clear();
    stage.pooler().ADD_GOLD(10);
    stage.pooler().DAMAGE_HEALTH(3);
    EXPECT_EQ(stage.pooler().choiceTechnicalMessage, "+10 Gold,-3 HP,");
    // The log gets the summary as joined so far, not just the newest phrase.
    EXPECT_TRUE(stage.t.app().log().Contains("+10 Gold,-3 HP,"));
}

// Hits of 2 fall at 0, 1 and 2 seconds, taking health from 100 to 98, 96 and 94. The checks at
// 0.95 and 1.05 seconds close in on the second hit from both sides.
TEST(StoryEffects, TheDrainTicksOnRealTimeWhileTheGameIsFrozenAndLogsNothing) {
    StoryStage stage;
    PlayerSquare& player = stage.player();
    // Lines logged before the drain are left out of the search at the end.
    const size_t logLines = stage.t.app().log().Lines().size();
    // At scale 0 the game's own time stands still, so the later hits can only come from real time.
    stage.t.app().time().SetTimeScale(0.0f);
    stage.pooler().START_HP_DEBUFF(3);
    EXPECT_EQ(player.health, 98) << "the first hit comes at once";
    stage.StepSeconds(0.95);
    EXPECT_EQ(player.health, 98);
    stage.StepSeconds(0.1);
    EXPECT_EQ(player.health, 96);
    stage.StepSeconds(1.0);
    EXPECT_EQ(player.health, 94);
    stage.StepSeconds(3.0);
    EXPECT_EQ(player.health, 94) << "three hits in all";
    for (size_t i = logLines; i < stage.t.app().log().Lines().size(); ++i)
        EXPECT_EQ(stage.t.app().log().Lines()[i].find("2HP/s"), std::string::npos);
}

TEST(StoryEffects, ADrainEndsWithThePlayersDeath) {
    StoryStage stage;
    PlayerSquare& player = stage.player();
    // With 5 health the hits leave 3, then 1, and the third stops at 0 instead of going to -1. Ten
    // hits were asked for, so seven are still to come when the player dies.
    player.health = 5;
    stage.pooler().START_HP_DEBUFF(10);
    stage.StepSeconds(2.5);
    EXPECT_EQ(player.health, 0) << "the third hit kills";
    EXPECT_TRUE(PlayerSquare::isDead);
    // A drain that went on would strike about three more times in this span.
    stage.StepSeconds(3.0);
    EXPECT_EQ(player.health, 0);
}

// Each phrase ends in a comma so that the next can follow it; the one left at the end is cut and
// the summary put in brackets after the narration. With no summary there are no brackets either.
TEST(StoryOutcome, DropsTheLastCommaOnlyAndAnEmptySummaryLeavesTheNarrationAlone) {
    EXPECT_EQ(TileEventUIHandler::OutcomeText("N", "+10 Gold,-3 HP,"), "N(+10 Gold,-3 HP)");
    EXPECT_EQ(TileEventUIHandler::OutcomeText("N", "Fully Healed,"), "N(Fully Healed)");
    EXPECT_EQ(TileEventUIHandler::OutcomeText("N", ""), "N");
}

}  // namespace
