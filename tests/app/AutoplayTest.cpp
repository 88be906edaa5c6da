/*
 * Lets the built-in player play and checks what it achieved after a stretch of simulated time.
 * Most tests use BotLab, which builds a small lane from JSON and has the input script feed the bot
 * every frame; the last one starts from the main menu instead. The tests change the player's state
 * directly, step the time and then read counters such as food, gold or sounds played.
 */
#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/lab/LabBench.h"
#include "story/TileEventUIHandler.h"
#include "support/TestApp.h"
#include "survival/Hunger.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"
#include "survival/RestRecord.h"

namespace {

// A lane with a bush beside the way, a coin beside it further on and a rest point on it.
constexpr const char* kLane = R"({
  "grid": ["###",
           "###",
           "###",
           "###",
           "###",
           "###",
           "###",
           "###",
           "###",
           "###"],
  "start": [1, 0],
  "objects": [{"template": "BerryBush", "cell": [0, 2]},
              {"template": "CoinHolder", "cell": [2, 4]},
              {"template": "RestPoint", "cell": [2, 7]}],
  "fog": {"chases": false}
})";

// An event tile two cells aside in the next row: its box is missed unless the player turns to it.
constexpr const char* kEventAside = R"({
  "grid": ["#####", "#####", "#####", "#####"],
  "start": [2, 0],
  "objects": [{"template": "EventTile", "cell": [0, 1]}],
  "fog": {"chases": false}
})";

// The built-in player fed before every frame, as a run with --autoplay feeds it.
struct BotLab {
    // Declared before the lab because members are initialised in this order and the lab is built
    // from the layout this folder writes.
    LayoutFolder files;
    Lab lab;
    Autoplay bot;
    explicit BotLab(const char* layout = kLane) : lab(files.Write(layout)) {
        // The script captures this, so a BotLab has to stay where it was built while its runner is
        // stepping.
        lab.t.runner().SetInputScript(
            [this](Input&, long long, double seconds) { bot.Feed(lab.t.app(), seconds); });
    }
    Hunger& hunger() { return *lab.t.scene().FindObjectOfType<Hunger>(); }
    template <typename T>
    T& Find() {
        return *lab.t.scene().FindObjectOfType<T>();
    }
};

TEST(Autoplay, StrikesABushBesideItsWayStepsIntoACoinAndRestsOnItsWay) {
    BotLab b;
    // Below full health, so that the rest point's effect shows as the rise from 50 to 75 checked
    // at the end.
    b.lab.player().health = 50;
    b.lab.t.StepSeconds(25.0);
    EXPECT_GE(b.lab.audio().CountOf("hitBush"), 1);
    EXPECT_GT(b.hunger().currentFood, 5);
    EXPECT_EQ(b.lab.player().GetGold(), 1);
    EXPECT_EQ(b.Find<RestRecord>().restPointsUsed, 1);
    EXPECT_EQ(b.lab.player().health, 75);
    // The lane has ten rows and the player starts on row 0, so row 9 is the last one.
    EXPECT_EQ(b.lab.player().distanceZ, 9) << "on to the far end of the lane";
}

TEST(Autoplay, EatsWhenTheMeterRunsLowWithFoodCarried) {
    BotLab b;
    // Half a second above the threshold, so the meter passes it within the one second stepped.
    b.hunger().currentTHunger = Autoplay::kEatBelowSeconds + 0.5f;
    b.lab.t.StepSeconds(1.0);
    EXPECT_EQ(b.lab.audio().CountOf("eat"), 1);
    EXPECT_EQ(b.hunger().currentFood, 4);
    EXPECT_GT(b.hunger().currentTHunger, 20.0f);

    // The meter is now well below the threshold but there is no food. The sound count covers the
    // whole test, so staying at 1 means no second meal.
    b.hunger().currentFood = 0;
    b.hunger().currentTHunger = 1.0f;
    b.lab.t.StepSeconds(1.0);
    EXPECT_EQ(b.lab.audio().CountOf("eat"), 1) << "nothing to eat";
}

TEST(Autoplay, PicksAnUpgradeWhenThePanelOpens) {
    BotLab b;
    b.Find<PlayerExperience>().AddExperience(10);
    b.lab.t.StepSeconds(1.0);
    const LevelUp& levelUp = b.Find<LevelUp>();
    EXPECT_FALSE(levelUp.IsShown());
    EXPECT_EQ(levelUp.EnduranceChosen(), 1) << "healthy, so it takes endurance";
    // The time scale is back at 1, so the choice also let the game run on.
    EXPECT_EQ(b.lab.t.app().time().TimeScale(), 1.0f);

    // Low health turns the same situation towards the other upgrade; both counters belong to the
    // same panel.
    b.lab.player().health = 20;
    b.Find<PlayerExperience>().AddExperience(20);
    b.lab.t.StepSeconds(1.0);
    EXPECT_EQ(levelUp.VitalityChosen(), 1) << "hurt, so it takes vitality";
}

TEST(Autoplay, TurnsAsideOntoAnEventTileInTheNextRowAndPlaysItsStory) {
    BotLab b(kEventAside);
    b.lab.t.StepSeconds(3.0);
    EXPECT_EQ(b.Find<TileEventUIHandler>().eventsStarted().size(), 1u);
}

TEST(Autoplay, PressesPlayOnTheMainMenuAndPlaysTheGame) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    t.app().skipIntro = true;
    t.app().LoadScene(0);
    Autoplay bot;
    t.runner().SetInputScript([&](Input&, long long, double seconds) { bot.Feed(t.app(), seconds); });
    t.StepSeconds(6.0);  // the menu takes presses at about 2.1 s and Play fades out for 2.5 s
    // An assertion rather than an expectation, because the last check dereferences a player that
    // has to exist in the scene.
    ASSERT_EQ(t.app().ActiveSceneName(), "Game");
    t.StepSeconds(3.0);
    EXPECT_GE(t.scene().FindObjectOfType<PlayerSquare>()->distanceZ, 2);
}

}  // namespace
