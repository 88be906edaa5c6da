/*
 * Puts a bush, a ketupat or a coin in the cell ahead of the player and collects it by a swipe or
 * by calling GetFood directly. A bush to harvest is struck from the neighbouring cell, while
 * instant pickups and coins are taken by walking into them. The tests then follow the food, gold
 * and sounds, the bush's icon and punch, and whether the pickup is gone. Effects run over time, so
 * many checks depend on how many frames have passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "survival/BerryBush.h"
#include "survival/Hunger.h"
#include "survival/SurvivalWorld.h"

namespace {

constexpr Vec3 kAhead{0.0f, 0.0f, 1.0f};

// A world with one copy of the template in the cell ahead of the player, its settings changed
// before it wakes. The player starts with no food.
struct PickupWorld {
    // Must stay declared before s: the callback given to the constructor of s fills it in, and if
    // it were initialised after s it would be set back to null.
    GameObject* pickup = nullptr;
    SurvivalWorld s;
    explicit PickupWorld(const Template& source, const std::function<void(GameObject&)>& setup = {})
        : s([this, source, setup](Scene& scene) {
              pickup = &scene.Instantiate(source, kAhead);
              // Calling an empty std::function throws, and the default setup is empty.
              if (setup) setup(*pickup);
          }) {
        s.hunger->currentFood = 0;
        s.w.t.Step();
    }
    BerryBush& bush() { return *pickup->GetComponent<BerryBush>(); }
    int Food() { return s.hunger->currentFood; }
    // A coin may play one of three clips, so their sum counts the coins whichever clip it was.
    int Coins() { return s.Sounds("coin1") + s.Sounds("coin2") + s.Sounds("coin3"); }
    // Steps until the clip has played that often in all, for at most two seconds.
    void StepUntilPlayed(const char* clip, int times) {
        // The limit of 120 frames keeps a clip that is not played from hanging the test; the
        // caller's checks then fail instead.
        for (int frame = 0; frame < 120 && s.Sounds(clip) < times; ++frame) s.w.t.Step();
    }
    // The largest turn away from its resting pose the bush makes over its punch, in degrees.
    float PunchTilt() {
        Transform& at = pickup->transform();
        const Quat rest = at.LocalRotation();
        float largest = 0.0f;
        for (int frame = 0; frame < 24; ++frame) {
            s.w.t.Step();
            // The inverse of the resting rotation times the current one leaves only the turn
            // between them, and its angle is the same measure whatever axis the punch tilts about.
            largest = std::max(largest, glm::degrees(glm::angle(glm::inverse(rest) * at.LocalRotation())));
        }
        return largest;
    }
};

void SetFood(GameObject& pickup, int food) {
    pickup.GetComponent<BerryBush>()->availableFood = food;
}

TEST(BerryBush, ThreeStrikesHarvestTheBushAndItPuffsAwayAfterTheIconRises) {
    PickupWorld p(SurvivalTemplates::BerryBush());
    MeshRenderer& icon = *p.bush().foodIcon;
    const float iconRest = icon.transform().LocalPosition().y;
    for (int strike = 1; strike <= 3; ++strike) {
        SCOPED_TRACE(strike);
        p.s.w.SwipeUp();
        // Stops on the frame of the hit, when the icon is still fully opaque. Waiting for the
        // whole move would find it faded.
        p.StepUntilPlayed("hitBush", strike);
        EXPECT_EQ(p.Food(), 3 * strike);
        EXPECT_EQ(icon.color.a, 1.0f);
        EXPECT_EQ(p.s.foodText->text, std::to_string(3 * strike) + "/10");
        p.s.w.t.StepSeconds(BerryBush::kIconSeconds / 2.0);
        EXPECT_GT(icon.transform().LocalPosition().y, iconRest);
        p.s.w.WaitUntilReady();
        EXPECT_EQ(icon.color.a, 0.0f);
        EXPECT_EQ(icon.transform().LocalPosition().y, iconRest);
        EXPECT_EQ(p.s.player().transform().Position(), Vec3(0.0f));  // struck, not stepped onto
        // Three strikes of 3 take all the bush has to give, so it is gone after the third and
        // stands after the first two.
        EXPECT_EQ(p.pickup->activeSelf(), strike < 3);
    }
    // Striking a bush plays its own sound in place of the attack sounds.
    EXPECT_EQ(p.s.Sounds("attack1") + p.s.Sounds("attack2"), 0);
}

TEST(BerryBush, TheUsedUpBushPuffsWhenTheIconHasRisen) {
    // 3 units are a single portion, so one call uses the bush up.
    PickupWorld p(SurvivalTemplates::BerryBush(), [](GameObject& bush) { SetFood(bush, 3); });
    p.bush().GetFood();
    // The two waits end 0.05 s before and 0.05 s after the icon's time, which pins the puff to
    // that moment.
    p.s.w.t.StepSeconds(BerryBush::kIconSeconds - 0.05);
    EXPECT_TRUE(p.pickup->activeSelf());
    EXPECT_EQ(p.s.w.FindAny("Puff"), nullptr);
    p.s.w.t.StepSeconds(0.1);
    EXPECT_FALSE(p.pickup->activeSelf());
    ASSERT_NE(p.s.w.FindAny("Puff"), nullptr);
    EXPECT_EQ(p.s.w.FindAny("Puff")->transform().Position(), kAhead);
}

TEST(BerryBush, TenUnitsGiveThreeThreeThreeThenAShortPortionWithAHarderPunch) {
    // Three portions of 3 leave 1, so the fourth call gives only that and brings the food to 10.
    PickupWorld p(SurvivalTemplates::BerryBush(), [](GameObject& bush) { SetFood(bush, 10); });
    float fullTilt = 0.0f;
    for (int full = 1; full <= 3; ++full) {
        p.bush().GetFood();
        EXPECT_EQ(p.Food(), 3 * full);
        // Measuring the tilt also steps 24 frames, so each punch is watched before the next
        // portion is taken.
        fullTilt = p.PunchTilt();
    }
    p.bush().GetFood();
    EXPECT_EQ(p.Food(), 10);
    EXPECT_EQ(p.bush().availableFood, 0);
    EXPECT_GT(p.PunchTilt(), 1.6f * fullTilt);
    EXPECT_FALSE(p.pickup->activeSelf());

    // Placed again, the bush is full and its icon hidden.
    p.pickup->SetActive(true);
    // The bush comes back with the 10 units it was set up with, not with the 0 it had when it was
    // put away.
    EXPECT_EQ(p.bush().availableFood, 10);
    EXPECT_EQ(p.bush().foodIcon->color.a, 0.0f);
}

TEST(BerryBush, AStrikeOnABushLeavesTheLastStruckEnemyAlone) {
    Enemy* enemy = nullptr;
    PickupWorld p(SurvivalTemplates::BerryBush());
    enemy = &PlayerWorld::AddEnemy(p.s.w.t.scene(), {1.0f, 0.0f, 0.0f}, 20);
    p.s.w.t.Step();
    // A swipe to the right strikes the enemy in that cell for 1, taking 20 to 19 and making it the
    // last one struck.
    p.s.w.Swipe({270.0f, 300.0f}, {470.0f, 300.0f});
    p.s.w.WaitUntilReady();
    ASSERT_EQ(enemy->health, 19);
    p.s.w.SwipeUp();
    p.s.w.WaitUntilReady();
    EXPECT_EQ(p.Food(), 3);
    // A bush strike that also landed on the last target would leave 18 here.
    EXPECT_EQ(enemy->health, 19);
}

TEST(BerryBush, InstantPickupsGiveAllTheirFoodAtOnceWithTheKetupatSound) {
    for (const bool ketupat : {true, false}) {
        SCOPED_TRACE(ketupat ? "a ketupat" : "an instant bush");
        PickupWorld p(SurvivalTemplates::Ketupat(), [ketupat](GameObject& pickup) {
            SetFood(pickup, 9);
            pickup.GetComponent<BerryBush>()->isKetupat = ketupat;
        });
        // 8 carried and 9 in the pickup make 17, which is cut to the capacity of 10.
        p.s.hunger->currentFood = 8;
        p.s.hunger->currentHunger = 10;  // behind the bar's back, to see whether the bar moves
        p.s.w.SwipeUp();
        p.s.w.WaitUntilReady();
        EXPECT_EQ(p.Food(), 10);
        EXPECT_EQ(p.s.player().transform().Position(), kAhead);  // walked in
        EXPECT_FALSE(p.pickup->activeSelf());
        EXPECT_NE(p.s.w.FindAny("Puff"), nullptr);
        EXPECT_EQ(p.s.Sounds("ketupat"), 1);
        // The meter was put at 10 of 20. A ketupat does not refresh the bar, which stays full,
        // while the other pickup moves it to a half.
        EXPECT_FLOAT_EQ(p.s.hungerBar->FillAmount(), ketupat ? 1.0f : 0.5f);
    }
}

TEST(BerryBush, ABushToHarvestIgnoresBeingTouched) {
    PickupWorld p(SurvivalTemplates::BerryBush());
    // Placed in the player's own cell so that the two overlap without a strike.
    p.pickup->transform().SetPosition(Vec3(0.0f));
    p.s.w.t.StepSeconds(0.2);
    EXPECT_TRUE(p.pickup->activeSelf());
    EXPECT_EQ(p.Food(), 0);
    EXPECT_EQ(p.s.Sounds("ketupat"), 0);
}

TEST(GoldCoin, ACoinWalkedIntoGivesOneGoldAndOneSoundAndTakesItsHolderAlong) {
    PickupWorld p(SurvivalTemplates::CoinHolder());
    p.s.w.SwipeUp();
    p.s.w.WaitUntilReady();
    EXPECT_EQ(p.s.player().GetGold(), 1);
    EXPECT_EQ(p.Coins(), 1);
    EXPECT_EQ(p.s.w.FindAny("CoinHolder"), nullptr);
    EXPECT_EQ(p.s.w.FindAny("GoldCoin"), nullptr);

    // A deadly blow ends the run, after which the gold can be read back from the store.
    p.s.player().TakeDamage(1000);
    EXPECT_EQ(p.s.w.t.app().store().GetInt("gold", 0), 1);
}

TEST(GoldCoin, ACoinWithoutAHolderRemovesJustItself) {
    // The coin leaves its holder before it wakes, so it has no parent to take along when it is
    // collected.
    PickupWorld p(SurvivalTemplates::CoinHolder(),
                  [](GameObject& holder) { holder.transform().Find("GoldCoin")->DetachFromParent(); });
    p.s.w.SwipeUp();
    p.s.w.WaitUntilReady();
    EXPECT_EQ(p.s.player().GetGold(), 1);
    EXPECT_EQ(p.s.w.FindAny("GoldCoin"), nullptr);
    EXPECT_NE(p.s.w.FindAny("CoinHolder"), nullptr);
}

TEST(GoldCoin, TheCoinBobsBackAndForthAndTurnsADegreeAFrame) {
    PickupWorld p(SurvivalTemplates::CoinHolder());
    Transform& coin = *p.pickup->transform().Find("GoldCoin");
    // The coin starts at the bottom of its path: 0.8 s takes it up by 0.3, and another 0.8 s
    // brings it back.
    const float low = coin.Position().y;
    p.s.w.t.StepSeconds(0.8);
    EXPECT_NEAR(coin.Position().y, low + 0.3f, 0.01f);
    p.s.w.t.StepSeconds(0.8);
    EXPECT_NEAR(coin.Position().y, low, 0.01f);

    const Quat before = coin.LocalRotation();
    // Thirty frames at one degree each make the 30 degrees expected. The up direction staying
    // vertical shows that the turn is about that axis.
    p.s.w.t.Step(30);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * coin.LocalRotation())), 30.0f, 0.01f);
    EXPECT_NEAR(coin.Up().y, 1.0f, 1e-5f);
}

TEST(Pickups, OnlyThePlayerPicksThingsUp) {
    GameObject* coin = nullptr;
    PickupWorld p(SurvivalTemplates::Ketupat());
    coin = &p.s.w.t.scene().Instantiate(SurvivalTemplates::CoinHolder(), {1.0f, 0.0f, 1.0f});
    // One walker stands in the ketupat's cell at x 0 and one in the coin's at x 1, each with a
    // collider and a body, so both pickups are overlapped by something other than the player.
    for (float x : {0.0f, 1.0f}) {
        GameObject& walker = p.s.w.t.scene().CreateObject("Walker");
        walker.tag = Tags::kEnemy;
        walker.transform().SetPosition({x, 0.0f, 1.0f});
        BoxCollider& box = walker.AddComponent<BoxCollider>();
        box.center = {0.0f, 0.5f, 0.0f};
        box.size = {0.5f, 0.9f, 0.5f};
        walker.AddComponent<Rigidbody>().isKinematic = true;
    }
    p.s.w.t.StepSeconds(0.5);
    EXPECT_TRUE(p.pickup->activeSelf());
    EXPECT_FALSE(coin->IsDestroyed());
    EXPECT_EQ(p.Food(), 0);
    EXPECT_EQ(p.Coins() + p.s.Sounds("ketupat"), 0);
}

}  // namespace
