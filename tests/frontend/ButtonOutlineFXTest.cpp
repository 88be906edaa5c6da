/*
 * Checks the scale punch a button makes after it appears, and the sound it plays on request. The
 * button is built hidden next to an audio rig, and the tests show it, step the clock and compare
 * its local scale with its resting size of one. The checks rest on the punch's timing, so changing
 * its delay or length means changing the steps here.
 */
#include <gtest/gtest.h>

#include "frontend/ButtonOutlineFX.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "player/PlayerWorld.h"
#include "scenes/game/AudioRig.h"
#include "support/TestApp.h"

namespace {

struct ButtonWorld {
    TestApp t;
    ButtonOutlineFX* fx = nullptr;
    ButtonWorld() {
        t.Load([this](Scene& scene) {
            AudioRig::Build(scene, PlayerWorld::Sounds(), "musicMenu");
            GameObject& button = scene.CreateObject("Button");
            fx = &button.AddComponent<ButtonOutlineFX>();
            // Hidden before the first step, so that a test decides when the button appears.
            button.SetActive(false);
        });
        t.Step();
    }
    Vec3 Scale() const { return fx->transform().LocalScale(); }
};

TEST(ButtonOutlineFX, PunchesShortlyAfterItAppears) {
    ButtonWorld b;
    b.fx->gameObject().SetActive(true);
    // Sampled at 0.15 s (still waiting), 0.35 s (in the punch) and 0.8 s (back to size).
    b.t.StepSeconds(0.15);
    EXPECT_EQ(b.Scale(), Vec3(1.0f));
    b.t.StepSeconds(0.2);
    EXPECT_NE(b.Scale(), Vec3(1.0f));
    b.t.StepSeconds(0.45);
    EXPECT_EQ(b.Scale(), Vec3(1.0f));
}

TEST(ButtonOutlineFX, AppearingWhileFrozenPunchesOnlyOnceTimeRuns) {
    ButtonWorld b;
    b.t.app().time().SetTimeScale(0.0f);
    b.fx->gameObject().SetActive(true);
    b.t.StepSeconds(1.0);
    EXPECT_EQ(b.Scale(), Vec3(1.0f));
    b.t.app().time().SetTimeScale(1.0f);
    b.t.StepSeconds(0.35);
    EXPECT_NE(b.Scale(), Vec3(1.0f));
}

TEST(ButtonOutlineFX, ShownAgainMidPunchStillSpringsBackToItsSize) {
    ButtonWorld b;
    b.fx->gameObject().SetActive(true);
    b.t.StepSeconds(0.4);
    // At 0.4 s the punch is under way; showing the button again must not take the size of that
    // moment as the one to return to.
    b.fx->gameObject().SetActive(false);
    b.fx->gameObject().SetActive(true);
    b.t.StepSeconds(0.8);
    EXPECT_EQ(b.Scale(), Vec3(1.0f));
}

TEST(ButtonOutlineFX, PlayAudioPlaysTheButtonSound) {
    ButtonWorld b;
    b.fx->PlayAudio();
    EXPECT_EQ(dynamic_cast<HeadlessAudioDevice&>(b.t.app().audio()).CountOf("button"), 1);
}

}  // namespace
