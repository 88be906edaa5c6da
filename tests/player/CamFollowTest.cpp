#include <gtest/gtest.h>

#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"

namespace {

// Steps frame by frame until the player dies or the time is up; returns the seconds taken.
double SecondsUntilDeath(PlayerWorld& w, double limit) {
    const double start = w.t.runner().Seconds();
    while (!PlayerSquare::isDead && w.t.runner().Seconds() - start < limit) w.t.Step();
    return w.t.runner().Seconds() - start;
}

TEST(CamFollow, FogCatchesAnIdlePlayerAfterCreepingFromJustBehindToMoreThanFourBeyond) {
    PlayerWorld w;
    const float creep = w.rig->killMoveSpeed;
    w.rig->transform().SetPosition({0.0f, 0.0f, -0.3f});
    w.t.Step();  // the player's setup clears the last run's death
    const double seconds = SecondsUntilDeath(w, 30.0);
    ASSERT_TRUE(PlayerSquare::isDead);
    EXPECT_NEAR(seconds, 4.3 / creep, 0.05);
    EXPECT_EQ(w.player->health, 0);
    EXPECT_GT(w.rig->transform().Position().z, 4.0f);
    const Vec3 stopped = w.rig->transform().Position();
    w.t.StepSeconds(1.0);
    EXPECT_EQ(w.rig->transform().Position(), stopped);  // the fog stops with the player
}

// With a quarter unit of creep per physics step the rig lands exactly 4 beyond the target, which
// is not yet a catch; the next step is.
TEST(CamFollow, MarginOfExactlyFourDoesNotKill) {
    PlayerWorld w;
    w.t.Step();
    w.rig->killMoveSpeed = 12.5f;
    w.rig->transform().SetPosition({0.0f, 0.0f, 3.25f});
    bool sawExactlyFour = false;
    while (!PlayerSquare::isDead && w.t.runner().Seconds() < 5.0) {
        w.t.Step();
        if (w.rig->transform().Position().z == 4.0f) {
            sawExactlyFour = true;
            EXPECT_FALSE(PlayerSquare::isDead);
        }
    }
    EXPECT_TRUE(sawExactlyFour);
    EXPECT_TRUE(PlayerSquare::isDead);
    EXPECT_EQ(w.rig->transform().Position().z, 4.25f);
}

TEST(CamFollow, FollowsATargetAheadAndJumpsOntoItWhenTheRateIsWholeStep) {
    PlayerWorld w;
    w.t.Step();
    w.rig->followSpeed = 50.0f;  // 50 x 0.02 s: the whole way in one step
    w.rig->transform().SetPosition({0.0f, 0.0f, -3.0f});
    w.SwipeUp();
    w.t.Step();
    EXPECT_EQ(w.rig->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
}

TEST(CamFollow, StepsForwardKeepThePlayerAheadOfTheFog) {
    PlayerWorld w;
    w.t.Step();
    for (int step = 0; step < 12; ++step) {
        w.SwipeUp();
        w.WaitUntilReady();
    }
    EXPECT_FALSE(PlayerSquare::isDead);
    EXPECT_EQ(w.player->transform().Position().z, 12.0f);
    EXPECT_LT(w.rig->transform().Position().z, 12.5f);
}

}  // namespace
