/*
 * Checks health, gold, death and fire damage, mostly by calling PlayerSquare directly and, for
 * fire, by hopping into the flames. VitalsWorld supplies a started player with known health, and
 * the effects are read from the texts, the sound counts, the camera offset, the log and the store.
 * Gold collected in a run stays with the player until death, when it is added to the stored total.
 * The death tests follow it along that path, including a write that fails.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "support/ScopedFileSizeLimit.h"
#include "traps/FlameThrower.h"

namespace {

// A started player whose health reads 17 of 20.
struct VitalsWorld {
    // Must stay declared before p: members are initialised in declaration order, and p binds to
    // the player that w has created.
    PlayerWorld w;
    PlayerSquare& p;
    VitalsWorld() : p(*w.player) {
        w.HoldTheFog();
        w.t.Step();
        // Set after the first step, so these numbers replace whatever health the player started
        // with.
        p.maxHealth = 20;
        p.health = 17;
    }
    // A blow may play any of the three variants, so the count is taken over all of them.
    int Hurts() {
        return w.audio().CountOf("hurt1") + w.audio().CountOf("hurt2") + w.audio().CountOf("hurt3");
    }
    // The position is local to the camera's parent, so a shake shows up in it while movement of
    // the parent does not.
    Vec3 CameraOffset() { return p.cam->transform().LocalPosition(); }
};

TEST(PlayerVitals, HealthChangesAndTheirTexts) {
    struct Case {
        const char* what;
        void (PlayerSquare::*operation)(int);
        int amount;
        const char* text;
        int hurts;
    };
    // From 17 of 20, healing 10 stops at the maximum of 20. An increase of 5 raises both numbers,
    // to 22 of 25, but an increase of -5 acts as damage: health falls to 12 and the maximum stays
    // 20. Damage of 0 leaves the health alone and still counts as a blow.
    const Case cases[] = {
        {"heal beyond the maximum", &PlayerSquare::Heal, 10, "20/20", 0},
        {"increase", &PlayerSquare::IncreaseHealth, 5, "22/25", 0},
        {"negative increase hurts", &PlayerSquare::IncreaseHealth, -5, "12/20", 1},
        {"damage", &PlayerSquare::TakeDamage, 4, "13/20", 1},
        {"no damage still hurts", &PlayerSquare::TakeDamage, 0, "17/20", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VitalsWorld v;
        const Vec3 rest = v.CameraOffset();
        (v.p.*c.operation)(c.amount);
        EXPECT_EQ(v.p.textHealth->text, c.text);
        EXPECT_EQ(v.Hurts(), c.hurts);
        v.w.t.Step(3);
        // The shake goes together with the hurt sound: the camera is displaced in exactly those
        // cases that expect one.
        EXPECT_EQ(v.CameraOffset() != rest, c.hurts > 0);  // the shake
        // By now the shake is over, and the camera must be back at exactly the same offset, not
        // merely close to it.
        v.w.t.StepSeconds(0.4);
        EXPECT_EQ(v.CameraOffset(), rest);
    }
}

TEST(PlayerVitals, ShakesInQuickSuccessionLeaveTheCameraInPlace) {
    VitalsWorld v;
    const Vec3 rest = v.CameraOffset();
    v.p.TakeDamage(1);
    v.w.t.Step(4);
    // The second blow falls while the first shake is running, and the third in the same frame as
    // the second. A shake that took the displaced camera for its resting place would leave it off
    // centre for good.
    v.p.TakeDamage(1);
    v.p.TakeDamage(1);
    v.w.t.StepSeconds(0.5);
    EXPECT_EQ(v.CameraOffset(), rest);
}

TEST(PlayerVitals, GoldNeverGoesBelowZero) {
    VitalsWorld v;
    v.p.AddGold(3);
    // 3 - 5 stops at 0 and no debt is carried over, so the 12 added next show as 12 and not as 10.
    v.p.AddGold(-5);
    EXPECT_EQ(v.p.GetGold(), 0);
    EXPECT_EQ(v.p.textGold->text, "0");
    v.p.AddGold(12);
    EXPECT_EQ(v.p.textGold->text, "12");
}

TEST(PlayerVitals, DamageEqualToHealthKillsOnceAndBanksTheGoldOnce) {
    VitalsWorld v;
    // With 40 already stored, the 12 collected below must bring the total to 52.
    v.w.t.app().store().SetInt("gold", 40);
    v.p.AddGold(12);
    // Read before the fatal blow, because the death object has to appear where the model stood at
    // that moment.
    const Vec3 modelAt = v.p.playerModel->transform().Position();
    v.p.TakeDamage(17);

    EXPECT_TRUE(PlayerSquare::isDead);
    EXPECT_EQ(v.p.health, 0);
    EXPECT_EQ(v.p.textHealth->text, "0/20");
    EXPECT_EQ(v.w.t.app().store().GetInt("gold", 0), 52);
    EXPECT_EQ(v.w.t.app().log().Count("New gold: 52"), 1);
    EXPECT_FALSE(v.p.gameObject().activeSelf());
    ASSERT_TRUE(v.p.playerDeath->activeSelf());
    EXPECT_EQ(v.p.playerDeath->transform().Position(), modelAt);
    EXPECT_EQ(v.w.audio().CountOf("death"), 1);

    // A dead player takes no further blows. The single hurt sound counted below belongs to the
    // fatal blow itself.
    v.p.TakeDamage(5);
    v.p.IncreaseHealth(-5);
    EXPECT_EQ(v.w.t.app().store().GetInt("gold", 0), 52);
    EXPECT_EQ(v.w.t.app().log().Count("New gold: 52"), 1);
    EXPECT_EQ(v.Hurts(), 1);
    EXPECT_EQ(v.w.audio().CountOf("death"), 1);
}

// The disk is full at the moment of death: the gold is kept, counted and banked at the next chance.
TEST(PlayerVitals, BankingThatFailsKeepsTheGoldUntilTheStoreCanTakeIt) {
    VitalsWorld v;
    KeyValueStore& store = v.w.t.app().store();
    store.SetInt("gold", 40);
    v.p.AddGold(12);
    {
        // The limit lasts only as long as this object, so the store can write again once the inner
        // block ends, and the retry below succeeds.
        const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
        v.p.TakeDamage(17);
    }
    EXPECT_TRUE(PlayerSquare::isDead);
    EXPECT_EQ(store.state(), KeyValueStore::State::Retrying);
    EXPECT_EQ(store.PendingTotal("gold"), 12);
    // The total already includes the 12 that are still pending: 40 + 12 = 52.
    EXPECT_EQ(store.GetInt("gold", 0), 52);
    EXPECT_EQ(v.w.t.app().log().Count("New gold: 52"), 1);
    EXPECT_TRUE(v.w.t.app().log().Contains("Could not add 12 to setting 'gold'"));

    EXPECT_TRUE(store.RetryPending());
    EXPECT_EQ(store.state(), KeyValueStore::State::Saving);
    EXPECT_EQ(store.PendingTotal("gold"), 0);
    // Still 52 after the retry: the pending 12 have moved into the saved total and were not
    // counted twice.
    EXPECT_EQ(store.GetInt("gold", 0), 52);
}

TEST(PlayerVitals, ExtremeAmountsSaturateInsteadOfWrapping) {
    VitalsWorld v;
    // 17 + INT_MAX does not fit in an int, so the health has to stop at INT_MAX.
    v.p.IncreaseHealth(INT_MAX);
    EXPECT_EQ(v.p.health, INT_MAX);
    v.p.AddGold(INT_MAX);
    v.p.AddGold(INT_MAX);
    EXPECT_EQ(v.p.GetGold(), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so it cannot simply be negated into an amount
    // of damage. The blow must still kill and leave the health at 0.
    v.p.IncreaseHealth(INT_MIN);
    EXPECT_TRUE(PlayerSquare::isDead);
    EXPECT_EQ(v.p.health, 0);
}

// Each fire volume touched starts its own tick at once and every 0.5 s; leaving one stops only its
// tick, so the player still burns in the other.
TEST(PlayerVitals, TwoFireVolumesTickTwiceAndLeavingOneKeepsTheOtherBurning) {
    GameObject* flames[2] = {};
    PlayerWorld w([&](Scene& scene) {
        flames[0] = &PlayerWorld::Fire(scene, {0.0f, 0.0f, 1.0f});
        flames[1] = &PlayerWorld::Fire(scene, {0.0f, 0.0f, 1.0f});
    });
    w.HoldTheFog();
    w.t.Step();
    PlayerSquare& p = *w.player;
    w.SwipeUp();
    w.t.StepSeconds(0.52);  // landed in the flames
    ASSERT_TRUE(p.IsFireDamage());
    const int landed = p.health;
    // The player starts with 100 health, and each of the two volumes deals its first tick on
    // contact.
    EXPECT_EQ(landed, 100 - 2 * FlameThrower::fireDamage);
    w.t.StepSeconds(0.5);
    EXPECT_EQ(p.health, landed - 2 * FlameThrower::fireDamage);

    flames[0]->transform().SetPosition({20.0f, 0.0f, 20.0f});
    // Gives the game two frames to notice that the volume has gone. The health is read only
    // afterwards, so the next difference covers just the half second that follows.
    w.t.Step(2);
    EXPECT_TRUE(p.IsFireDamage());
    const int oneLeft = p.health;
    w.t.StepSeconds(0.5);
    EXPECT_EQ(p.health, oneLeft - FlameThrower::fireDamage);

    flames[1]->transform().SetPosition({20.0f, 0.0f, 21.0f});
    w.t.Step(2);
    EXPECT_FALSE(p.IsFireDamage());
    const int left = p.health;
    // Long enough for three ticks of a volume that had wrongly kept burning.
    w.t.StepSeconds(1.5);
    EXPECT_EQ(p.health, left);
    // Fire was the only source of damage here, so its tally must equal all the health lost since
    // the start.
    EXPECT_EQ(p.damageTaken.Of(DamageTally::Source::Fire), 100 - left);
}

}  // namespace
