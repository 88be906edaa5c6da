/*
 * Checks pausing by button, by Escape, by direct call and by loss of focus, and what a pause does
 * to the panel, the player and the clock. The tests run in the full player world and read two
 * things together: the app's time scale, 0 when frozen and 1 when running, and whether the pause
 * panel is active. Steps keep running while the time scale is 0, which lets the tests tell real
 * time from game time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/UiLocator.h"
#include "frontend/Pause.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"

namespace {

struct PauseWorld {
    PlayerWorld w;
    Pause* pause = nullptr;
    PauseWorld() {
        w.HoldTheFog();
        w.t.Step();
        // Looked up after the first step; the pointer belongs to this scene, so it is not for use
        // once another scene has loaded.
        pause = w.t.scene().FindObjectOfType<Pause>();
    }
    float TimeScale() { return w.t.app().time().TimeScale(); }
    bool PanelShown() const { return pause->panelPause->activeSelf(); }
    void Click(const char* button) {
        std::optional<Vec2> at = UiLocator::CentreOf(w.t.app(), button);
        ASSERT_TRUE(at) << button;
        w.Press(*at);
        w.Release(*at);
    }
};

TEST(Pause, PauseButtonFreezesTheGameWithoutMovingThePlayer) {
    PauseWorld p;
    p.Click("ButtonPause");
    EXPECT_EQ(p.TimeScale(), 0.0f);
    EXPECT_TRUE(p.PanelShown());
    // The press on the button must not also reach the player as a move.
    EXPECT_FALSE(p.w.player->IsMoving());
    EXPECT_EQ(p.w.audio().CountOf("button"), 1);

    p.Click("ButtonResume");
    EXPECT_EQ(p.TimeScale(), 1.0f);
    EXPECT_FALSE(p.PanelShown());
    EXPECT_FALSE(p.w.player->IsMoving());
}

TEST(Pause, EscPausesAndResumes) {
    PauseWorld p;
    p.w.Key(KeyCode::Escape);
    EXPECT_EQ(p.TimeScale(), 0.0f);
    EXPECT_TRUE(p.PanelShown());
    p.w.Key(KeyCode::Escape);
    EXPECT_EQ(p.TimeScale(), 1.0f);
    EXPECT_FALSE(p.PanelShown());
}

TEST(Pause, PanelPunchesInRealTimeAndSpringsBackToItsSize) {
    PauseWorld p;
    p.pause->DoPause();
    Transform& panel = p.pause->panelPause->transform();
    // The game is frozen here, so a punch timed by game time would never start; 0.1 s in it is
    // under way, and by 0.6 s it is over.
    p.w.t.StepSeconds(0.1);
    EXPECT_NE(panel.LocalScale(), Vec3(1.0f));
    p.w.t.StepSeconds(0.5);
    EXPECT_EQ(panel.LocalScale(), Vec3(1.0f));
}

TEST(Pause, PauseIsRefusedWhileTheGameIsAlreadyFrozen) {
    PauseWorld p;
    p.pause->DoPause();
    p.w.t.Step();
    p.pause->DoPause();  // again while paused: nothing changes
    EXPECT_EQ(p.TimeScale(), 0.0f);
    // One resume is enough after two pauses, so pauses do not stack.
    p.pause->DoUnPause();
    EXPECT_EQ(p.TimeScale(), 1.0f);
    EXPECT_FALSE(p.PanelShown());

    p.w.t.app().time().SetTimeScale(0.0f);  // frozen by something else, such as a story event
    // Refusal depends on the time scale and not on the panel: time is already 0 while no pause is
    // open, and the panel stays hidden.
    p.pause->DoPause();
    EXPECT_FALSE(p.PanelShown());
}

TEST(Pause, LosingFocusPausesAPlayedGameButNotAnAutomatedRun) {
    for (const bool automated : {false, true}) {
        SCOPED_TRACE(automated ? "automated run" : "played by a person");
        PauseWorld p;
        p.w.t.app().automatedRun = automated;
        p.w.t.app().SetFocus(false);
        p.w.t.Step();
        // An automated run keeps its clock at 1, since nobody would be there to resume it.
        EXPECT_EQ(p.TimeScale(), automated ? 1.0f : 0.0f);
        EXPECT_EQ(p.PanelShown(), !automated);

        p.w.t.app().SetFocus(true);  // coming back leaves the choice to resume with the player
        p.w.t.Step();
        EXPECT_EQ(p.TimeScale(), automated ? 1.0f : 0.0f);
    }
}

TEST(Pause, MainMenuRestoresTimeBeforeLeaving) {
    PauseWorld p;
    p.Click("ButtonPause");
    p.Click("ButtonPauseMainMenu");
    // The time scale belongs to the app and outlives the scene, so leaving it at 0 would open the
    // menu frozen.
    EXPECT_EQ(p.TimeScale(), 1.0f);
    EXPECT_EQ(p.w.t.app().ActiveSceneName(), "MainMenu");
}

TEST(Pause, PausedHopsHoldStill) {
    PauseWorld p;
    p.w.SwipeUp();
    // The pause cuts the hop at 0.2 s. The second spent paused adds nothing to it, and 0.35 s more
    // of running time brings the player exactly one cell forward, to z = 1.
    p.w.t.StepSeconds(0.2);
    p.pause->DoPause();
    const Vec3 midAir = p.w.player->transform().Position();
    p.w.t.StepSeconds(1.0);
    EXPECT_EQ(p.w.player->transform().Position(), midAir);
    p.pause->DoUnPause();
    p.w.t.StepSeconds(0.35);
    EXPECT_EQ(p.w.player->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace
