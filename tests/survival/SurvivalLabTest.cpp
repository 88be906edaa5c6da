/*
 * Plays the survival part of the game on a small lane through taps on HUD buttons and swipes.
 * LaneLab builds a fresh lane for each test, and the results are read from the HUD texts, the
 * sound counts, the player's position and the store. WaitUntilReady follows each swipe so that the
 * next one starts from a finished move.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/UiLocator.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "scenes/lab/LabBench.h"
#include "survival/Hunger.h"

namespace {

// A short lane with a berry bush and a coin holder ahead of the player.
constexpr const char* kLane = R"({
  "grid": ["###",
           "###",
           "###",
           "###"],
  "start": [1, 0],
  "objects": [{"template": "BerryBush", "cell": [1, 1]}, {"template": "CoinHolder", "cell": [0, 1]}],
  "fog": {"chases": false}
})";

// The layout folder is declared first because the lab is initialised from the file it writes.
// Members are destroyed in reverse, so the folder also outlives the lab.
struct LaneLab {
    LayoutFolder files;
    Lab lab{files.Write(kLane)};
    Hunger& hunger() { return *lab.t.scene().FindObjectOfType<Hunger>(); }
    std::string Text(const char* name) { return lab.t.scene().Find(name)->GetComponent<::Text>()->text; }
    void Tap(const char* button) {
        const std::optional<Vec2> at = UiLocator::CentreOf(lab.t.app(), button);
        // A failed assertion returns from this helper only: the empty optional is not read, but
        // the calling test goes on.
        ASSERT_TRUE(at) << button;
        Input& input = lab.t.app().input();
        input.SetPointerPosition(*at);
        input.PressMouseButton(0);
        lab.t.Step();
        input.ReleaseMouseButton(0);
        lab.t.Step();
    }
};

TEST(SurvivalLab, ThePlayerEatsWithTheButtonThenStrikesABushThreeTimesAndCarriesItsFood) {
    LaneLab lane;
    lane.Tap("ButtonEat");  // refused: the meter is full
    EXPECT_EQ(lane.Text("TextFood"), "5/10");
    EXPECT_EQ(lane.lab.audio().CountOf("full"), 1);
    for (int meal = 0; meal < 5; ++meal) {
        // Lowering the meter before each meal keeps the tap from being refused, so five taps take
        // the food from 5 to 0.
        lane.hunger().currentTHunger = 1.0f;
        lane.Tap("ButtonEat");
    }
    ASSERT_EQ(lane.Text("TextFood"), "0/10");
    EXPECT_EQ(lane.lab.audio().CountOf("eat"), 5);
    lane.Tap("ButtonEat");  // nothing left to eat
    EXPECT_EQ(lane.lab.audio().CountOf("eat"), 5);

    for (int strike = 0; strike < 3; ++strike) {
        lane.lab.Swipe({0.0f, 150.0f});
        lane.lab.WaitUntilReady();
    }
    EXPECT_EQ(lane.Text("TextFood"), "9/10");
    EXPECT_EQ(lane.lab.audio().CountOf("hitBush"), 3);
    EXPECT_EQ(lane.lab.at(), Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(lane.lab.t.scene().Find("BerryBush"), nullptr) << "used up and gone";
    lane.lab.Swipe({0.0f, 150.0f});
    lane.lab.WaitUntilReady();
    EXPECT_EQ(lane.lab.at(), Vec3(1.0f, 0.0f, 1.0f)) << "the way is free once the bush is gone";
}

TEST(SurvivalLab, ACoinPickedUpRaisesTheGoldAndIsBankedAtDeath) {
    LaneLab lane;
    // The coin lies at column 0, row 1 and the player starts at column 1, row 0, so the way there
    // is one cell left, then one forward.
    lane.lab.Swipe({-150.0f, 0.0f});
    lane.lab.WaitUntilReady();
    lane.lab.Swipe({0.0f, 150.0f});
    lane.lab.WaitUntilReady();
    PlayerSquare& player = lane.lab.player();
    EXPECT_EQ(player.GetGold(), 1);
    EXPECT_EQ(lane.Text("TextGold"), "1");
    EXPECT_EQ(lane.lab.t.scene().Find("CoinHolder"), nullptr);

    player.TakeDamage(player.health);
    EXPECT_EQ(lane.lab.t.app().store().GetInt("gold", 0), 1);
    EXPECT_TRUE(lane.lab.t.app().log().Contains("New gold: 1"));
}

}  // namespace
