/*
 * Checks that the fog's tint and rumble grow as the fog closes in on the player and vanish once it
 * is left behind or the run is over. WarnedWorld supplies a rig whose player has hopped clear of
 * the fog; its tests step frames and measure the warning's output against the distance the rig
 * reports. PlayerSquare::isDead is static, so the loops can watch it without going through the
 * world. The last test builds a bare scene with a warning and a panel but no rig.
 */
#include "player/FogWarning.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/ui/PanelGroup.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "support/TestApp.h"

namespace {

// The player rig with the fog's warning, the player hopped a few cells ahead of the fog.
struct WarnedWorld {
    // The first step lets the player set itself up before input arrives, and each swipe waits out
    // the hop before it, since one made too early would be lost.
    WarnedWorld() {
        w.t.Step();
        for (int hop = 0; hop < 3; ++hop) {
            w.SwipeUp();
            w.WaitUntilReady();
        }
        warning = w.t.scene().FindObjectOfType<FogWarning>();
    }

    float TintAlpha() const { return warning->tint->alpha; }
    float RumbleVolume() const { return warning->rumble->volume; }
    bool Rumbling() { return w.audio().IsLooping("fogRumble"); }

    PlayerWorld w;
    FogWarning* warning = nullptr;
};

TEST(FogWarning, TintAndRumbleRiseFromNothingToFullAsTheFogNearsAnIdlePlayer) {
    WarnedWorld world;
    ASSERT_NE(world.warning, nullptr);
    ASSERT_GT(world.w.rig->DistanceToCatch(), 2.0f);
    EXPECT_EQ(world.TintAlpha(), 0.0f);
    EXPECT_EQ(world.RumbleVolume(), 0.0f);
    EXPECT_FALSE(world.Rumbling());

    float lastAlpha = 0.0f;
    float lastVolume = 0.0f;
    bool warned = false;
    while (!PlayerSquare::isDead && world.w.t.runner().Seconds() < 30.0) {
        world.w.t.Step();
        // The step that kills is not compared, so lastAlpha and lastVolume keep the values of the
        // final living frame for the checks after the loop.
        if (PlayerSquare::isDead) break;
        const float distance = world.w.rig->DistanceToCatch();
        const float alpha = world.TintAlpha();
        const float volume = world.RumbleVolume();
        if (distance >= 2.0f) {
            EXPECT_EQ(alpha, 0.0f) << distance;
            EXPECT_EQ(volume, 0.0f) << distance;
            EXPECT_FALSE(world.Rumbling()) << distance;
        } else {
            warned = true;
            // The strength rises linearly from 0 at a distance of 2 to full at the catch: at
            // distance 1 the alpha is 0.6 x 0.5 = 0.3 and the volume 0.7 x 0.5 = 0.35.
            EXPECT_NEAR(alpha, 0.6f * (1.0f - distance / 2.0f), 1e-4f) << distance;
            EXPECT_NEAR(volume / alpha, 0.7f / 0.6f, 1e-3f) << distance;
            EXPECT_TRUE(world.Rumbling()) << distance;
        }
        EXPECT_GE(alpha, lastAlpha);
        EXPECT_GE(volume, lastVolume);
        lastAlpha = alpha;
        lastVolume = volume;
    }
    ASSERT_TRUE(PlayerSquare::isDead);
    EXPECT_TRUE(warned);
    // Just before the catch the warning is at its full strength.
    EXPECT_NEAR(lastAlpha, 0.6f, 0.02f);
    EXPECT_NEAR(lastVolume, 0.7f, 0.02f);
}

TEST(FogWarning, EndsWhenThePlayerGetsAwayAndWhenTheRunEnds) {
    WarnedWorld world;
    while (world.w.rig->DistanceToCatch() > 0.5f) world.w.t.Step();
    ASSERT_FALSE(PlayerSquare::isDead);
    // At a distance of 0.5 the tint is about 0.6 x (1 - 0.25) = 0.45.
    EXPECT_GT(world.TintAlpha(), 0.4f);
    EXPECT_TRUE(world.Rumbling());

    // Hopping on outruns the creep, a little each hop.
    for (int hop = 0; hop < 10 && world.w.rig->DistanceToCatch() < 2.2f; ++hop) {
        world.w.SwipeUp();
        world.w.WaitUntilReady();
    }
    // The hop loop can also end by using up its ten hops, so the escape has to be confirmed before
    // silence is expected.
    ASSERT_GT(world.w.rig->DistanceToCatch(), 2.0f);
    EXPECT_EQ(world.TintAlpha(), 0.0f);
    EXPECT_FALSE(world.Rumbling());

    while (world.w.rig->DistanceToCatch() > 0.5f) world.w.t.Step();
    EXPECT_TRUE(world.Rumbling());
    while (!PlayerSquare::isDead && world.w.t.runner().Seconds() < 60.0) world.w.t.Step();
    ASSERT_TRUE(PlayerSquare::isDead);
    world.w.t.Step();
    EXPECT_EQ(world.TintAlpha(), 0.0f);
    EXPECT_FALSE(world.Rumbling());
}

}  // namespace

TEST(FogWarning, WithoutAFogToWatchSaysSoAndStaysSilent) {
    TestApp t;
    FogWarning* warning = nullptr;
    PanelGroup* tint = nullptr;
    t.Load([&](Scene& scene) {
        GameObject& object = scene.CreateObject("Warning");
        tint = &object.AddComponent<PanelGroup>();
        // A tint that starts visible shows that the warning itself clears it; from 0 the last
        // check would pass even if nothing were written.
        tint->alpha = 0.3f;
        warning = &object.AddComponent<FogWarning>();
        warning->tint = tint;
    });
    t.ExpectDiagnostic("no fog to watch");
    t.Step(3);
    EXPECT_EQ(warning->Closeness(), 0.0f);
    EXPECT_EQ(tint->alpha, 0.0f);
}
