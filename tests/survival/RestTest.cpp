/*
 * Follows a rest from the touch that freezes the game until it runs again, and checks that Sleep
 * hides its fade image at start. Walking in sets the time scale to 0 and shows the panel; the
 * healing comes at 3 s, and at 6 s the panel closes, the game resumes and the point puffs away.
 * Those delays pass while the game is frozen, so they cannot depend on scaled time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Tags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "survival/Sleep.h"
#include "survival/SleepPoint.h"
#include "survival/SurvivalWorld.h"

namespace {

constexpr Vec3 kAhead{0.0f, 0.0f, 1.0f};

// A rest point in the cell ahead of the player.
struct RestWorld {
    // Has to come before s, whose constructor receives the callback that assigns it; a later
    // initialiser would clear the pointer.
    GameObject* rest = nullptr;
    SurvivalWorld s;
    explicit RestWorld(const SurvivalWorld::Extra& extra = {})
        : s([this, extra](Scene& scene) {
              rest = &scene.Instantiate(SurvivalTemplates::RestPoint(), kAhead);
              if (extra) extra(scene);
          }) {
        s.w.t.Step();
    }
    PlayerSquare& player() { return s.player(); }
    // Walks onto the rest point and steps until its touch has frozen the game.
    void WalkIn() {
        s.w.SwipeUp();
        // The touch comes during the hop, so the loop stops on the frame that freezes the game,
        // and the rest's time is counted from there.
        for (int frame = 0; frame < 60 && s.TimeScale() > 0.0f; ++frame) s.w.t.Step();
        // A failed ASSERT returns from this helper only, so the calling test would still go on to
        // its own checks.
        ASSERT_EQ(s.TimeScale(), 0.0f);
    }
};

TEST(SleepPoint, ARestHealsAtThreeSecondsAndTheGameRunsAgainAtSixWhileFrozenMeanwhile) {
    struct Case {
        int health;
        int healed;
    };
    // A rest gives 25 health: 10 becomes 35, and 90 would become 115 but stops at the maximum of
    // 100.
    for (const Case& c : {Case{10, 35}, Case{90, 100}}) {
        SCOPED_TRACE(c.health);
        RestWorld r;
        r.player().health = c.health;
        r.WalkIn();
        EXPECT_TRUE(r.s.sleepPanel->gameObject().activeSelf());

        // The checks stand at about 2.9, 3.05, 5.85 and 6.05 s, just before and just after the
        // healing and the end of the rest.
        r.s.w.t.StepSeconds(2.9);
        EXPECT_EQ(r.s.sleepPanel->color.a, 1.0f);
        EXPECT_GT(r.s.sleepText->color.a, 0.9f);
        EXPECT_EQ(r.player().health, c.health);
        r.s.w.t.StepSeconds(0.15);
        EXPECT_EQ(r.player().health, c.healed);

        r.s.w.t.StepSeconds(2.8);
        EXPECT_EQ(r.s.TimeScale(), 0.0f);
        EXPECT_NE(r.s.w.FindAny("RestPoint"), nullptr);
        r.s.w.t.StepSeconds(0.2);
        EXPECT_EQ(r.s.TimeScale(), 1.0f);
        EXPECT_FALSE(r.s.sleepPanel->gameObject().activeSelf());
        EXPECT_EQ(r.s.sleepPanel->color.a, 0.0f);
        EXPECT_EQ(r.s.sleepText->color.a, 0.0f);
        EXPECT_EQ(r.s.w.FindAny("RestPoint"), nullptr);
        ASSERT_NE(r.s.w.FindAny("Puff"), nullptr);
        EXPECT_EQ(r.s.w.FindAny("Puff")->transform().Position(), kAhead);

        r.s.w.WaitUntilReady();
        EXPECT_EQ(r.player().transform().Position(), kAhead);  // the hop went on from where it froze
        EXPECT_EQ(r.player().health, c.healed);
    }
}

TEST(SleepPoint, ASecondTouchDuringTheRestDoesNothing) {
    RestWorld r;
    r.player().health = 10;
    r.WalkIn();
    SleepPoint& point = *r.rest->GetComponent<SleepPoint>();
    // Calls the trigger directly, since the frozen player cannot walk in again. A second rest
    // would heal twice and give 60 rather than 35.
    point.OnTriggerEnter(*r.player().gameObject().GetComponent<BoxCollider>());
    r.s.w.t.StepSeconds(6.1);
    EXPECT_EQ(r.player().health, 35);
    EXPECT_EQ(r.s.TimeScale(), 1.0f);
}

TEST(SleepPoint, OnlyThePlayerRests) {
    RestWorld r;
    GameObject& walker = r.s.w.t.scene().CreateObject("Walker");
    walker.tag = Tags::kEnemy;
    // The walker stands in the rest point's own cell, so it overlaps the point without being the
    // player.
    walker.transform().SetPosition(kAhead);
    walker.AddComponent<BoxCollider>().center = {0.0f, 0.5f, 0.0f};
    walker.AddComponent<Rigidbody>().isKinematic = true;
    r.s.w.t.StepSeconds(0.2);
    EXPECT_EQ(r.s.TimeScale(), 1.0f);
    EXPECT_FALSE(r.rest->GetComponent<SleepPoint>()->IsUsed());
}

TEST(SleepPoint, WithoutItsPanelARestPointIsSpentForNothing) {
    RestWorld r([](Scene& scene) {
        // The panel is removed while the scene is being set up, before the first step.
        scene.Destroy(&scene.Find("Canvas")->transform().Find("PanelSleep")->gameObject());
    });
    r.player().health = 10;
    r.s.w.SwipeUp();
    // With no panel the game does not freeze, so the hop finishes normally. The point still counts
    // as used, though no health was given.
    r.s.w.WaitUntilReady();
    EXPECT_TRUE(r.rest->GetComponent<SleepPoint>()->IsUsed());
    EXPECT_EQ(r.s.TimeScale(), 1.0f);
    EXPECT_EQ(r.player().health, 10);
}

TEST(Sleep, TheFadeImageIsHiddenAtStart) {
    Image* fade = nullptr;
    SurvivalWorld s([&fade](Scene& scene) {
        GameObject& holder = scene.CreateObject("Sleep");
        fade = &holder.AddComponent<Image>();
        // Starts opaque, so the checks below can tell that starting up cleared the alpha and
        // switched the image off while its colour stayed black.
        fade->color = Color::Black();
        holder.AddComponent<Sleep>().fadeBlack = fade;
    });
    s.w.t.Step();
    EXPECT_EQ(fade->color, Color::Black().WithAlpha(0.0f));
    EXPECT_FALSE(fade->enabled());
}

}  // namespace
