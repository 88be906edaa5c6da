/*
 * Checks what follows the player's death: the figure is blown over, the game over panel comes
 * after a delay and fades in its texts and buttons in stages, and the buttons load a scene.
 * DeadWorld kills the player in its constructor, so the times in its tests count from the death.
 * The cause test kills in four different ways instead and reads the line each one leaves. The
 * delay and the fall run on game time, which the frozen test stops and restarts.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyManager.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/PlayerDeath.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"

namespace {

// A player who dies at once with 12 gold and the distance counter at 37.
struct DeadWorld {
    PlayerWorld w;
    PlayerDeath* death = nullptr;
    // The order matters: the gold and distance are set while the player lives, and time is frozen
    // before the blow so that no part of the death plays first.
    explicit DeadWorld(bool frozen = false) {
        w.HoldTheFog();
        w.t.Step();
        w.player->AddGold(12);
        w.player->textDistance->text = "37";
        if (frozen) w.t.app().time().SetTimeScale(0.0f);
        // Fetched before the blow, through the figure the player already holds, so it can be used
        // as soon as the death begins.
        death = w.player->playerDeath->GetComponent<PlayerDeath>();
        w.player->TakeDamage(1000);
    }
    float Alpha(const Text* text) const { return text->color.a; }
    bool PanelShown() const { return death->panelGameOver->activeSelf(); }
};

TEST(PlayerDeath, GameOverPanelFadesInWithTheRunSummary) {
    DeadWorld d;
    d.w.t.StepSeconds(1.0);
    d.w.player->textDistance->text = "38";  // read when the panel comes, not at the death
    d.w.t.StepSeconds(1.9);
    // At 2.9 s the panel is still hidden and at 3.1 s it is up, which puts the delay at about 3 s.
    EXPECT_FALSE(d.PanelShown());
    d.w.t.StepSeconds(0.2);
    ASSERT_TRUE(d.PanelShown());
    EXPECT_EQ(d.death->textDescription->text,
              "You travelled 38m\nand collected 12 gold before you perished.\nYour home still awaits you.");

    Image& panel = *d.death->panelGameOver->GetComponent<Image>();
    d.w.t.StepSeconds(1.0);  // 4.1 s
    // About halfway through a fade that begins with the panel near 3 s and is complete by 5.1 s.
    EXPECT_GT(panel.color.a, 0.3f);
    EXPECT_LT(panel.color.a, 0.8f);
    d.w.t.StepSeconds(1.0);  // 5.1 s
    EXPECT_FLOAT_EQ(panel.color.a, 1.0f);
    EXPECT_LT(d.Alpha(d.death->textGameOver.Get()), 0.2f);
    d.w.t.StepSeconds(1.8);  // 6.9 s
    // The stages overlap: the title is well on its way and the description has begun, while the
    // buttons have not started.
    EXPECT_GT(d.Alpha(d.death->textGameOver.Get()), 0.3f);
    EXPECT_GT(d.Alpha(d.death->textDescription.Get()), 0.0f);
    EXPECT_EQ(d.Alpha(d.death->textPlayAgain.Get()), 0.0f);
    EXPECT_EQ(d.death->imageMainMenu->color.a, 0.0f);
    d.w.t.StepSeconds(3.2);  // 10.1 s
    for (const Text* text : {d.death->textGameOver.Get(), d.death->textDescription.Get(),
                             d.death->textPlayAgain.Get(), d.death->textMainMenu.Get()}) {
        EXPECT_FLOAT_EQ(d.Alpha(text), 1.0f);
    }
    EXPECT_FLOAT_EQ(d.death->imagePlayAgain->color.a, 1.0f);
    EXPECT_FLOAT_EQ(d.death->imageMainMenu->color.a, 1.0f);
}

// The line over the summary names what took the last of the health, with the distance reached.
TEST(PlayerDeath, TheCauseLineNamesWhatEndedTheRunAndHowFarItWent) {
    struct Case {
        const char* what;
        void (*kill)(PlayerWorld&);
        const char* line;
    };
    const Case cases[] = {
        {"the fog, left to creep up on an idle player",
         [](PlayerWorld& w) {
             while (!PlayerSquare::isDead && w.t.runner().Seconds() < 30.0) w.t.Step();
         },
         "The fog caught you at 4m."},
        {"an enemy's strike, through the registry",
         [](PlayerWorld& w) {
             w.HoldTheFog();
             // A blow of exactly the health that is left is enough to kill.
             w.player->gameObject().GetComponent<EnemyManager>()->AttackPlayer(w.player->health);
         },
         "An enemy struck you down at 4m."},
        {"fire, touched with little health left",
         [](PlayerWorld& w) {
             w.HoldTheFog();
             // So little health that the flames finish it within the 0.2 s stepped below.
             w.player->health = 5;
             PlayerWorld::Fire(w.t.scene(), w.player->transform().Position());
             w.t.StepSeconds(0.2);
         },
         "The flames took you at 4m."},
        {"anything that names no source", [](PlayerWorld& w) { w.player->TakeDamage(1000); },
         "Misfortune ended your journey at 4m."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerWorld w;
        // Four hops forward give the 4m that each expected line ends with; each hop is finished
        // before the next swipe.
        for (int hop = 0; hop < 4; ++hop) {
            w.SwipeUp();
            w.WaitUntilReady();
        }
        c.kill(w);
        ASSERT_TRUE(PlayerSquare::isDead);
        const PlayerDeath& death = *w.player->playerDeath->GetComponent<PlayerDeath>();
        // Counted from the death, however long the kill took, so the text is read just after the
        // panel appears.
        w.t.StepSeconds(PlayerDeath::kPanelDelay + 0.1);
        EXPECT_EQ(death.textCause->text, c.line);
        // The text is already set while still fully transparent; its fade comes later.
        EXPECT_EQ(death.textCause->color.a, 0.0f);
        w.t.StepSeconds(6.0);
        EXPECT_FLOAT_EQ(death.textCause->color.a, 1.0f);  // it fades in with the summary
    }
}

TEST(PlayerDeath, TheFigureIsBlownOver) {
    DeadWorld d;
    const Vec3 start = d.death->transform().Position();
    d.w.t.StepSeconds(2.0);
    // The dot product of two unit vectors is the cosine of the angle between them, so below 0.7
    // the figure leans more than about 45 degrees.
    EXPECT_LT(glm::dot(d.death->transform().Up(), Vec3(0.0f, 1.0f, 0.0f)), 0.7f);
    EXPECT_GT(glm::length(d.death->transform().Position() - start), 0.2f);
}

TEST(PlayerDeath, DeathWhileFrozenWaitsForTimeToRun) {
    DeadWorld d(true);
    const Vec3 start = d.death->transform().Position();
    // Longer than the whole delay, so a timer running on real time would have shown the panel by
    // now.
    d.w.t.StepSeconds(5.0);
    EXPECT_FALSE(d.PanelShown());
    EXPECT_EQ(d.death->transform().Position(), start);
    d.w.t.app().time().SetTimeScale(1.0f);
    // The full delay is still to come after the freeze: hidden at 2.9 s of running time, shown at
    // 3.1 s.
    d.w.t.StepSeconds(2.9);
    EXPECT_FALSE(d.PanelShown());
    EXPECT_NE(d.death->transform().Position(), start);
    d.w.t.StepSeconds(0.2);
    EXPECT_TRUE(d.PanelShown());
}

TEST(PlayerDeath, ButtonsPlayAgainOrLoadTheNamedScene) {
    DeadWorld d;
    // Past the 10.1 s at which the buttons are fully faded in.
    d.w.t.StepSeconds(10.5);
    Button& playAgain = *d.w.t.scene().Find("ButtonPlayAgain")->GetComponent<Button>();
    playAgain.Click();
    d.w.t.Step(2);
    EXPECT_EQ(d.w.t.app().ActiveSceneName(), "Game");
    EXPECT_FALSE(PlayerSquare::isDead);
    EXPECT_EQ(d.w.player->textDistance->text, "0");
    // The gold outlives the run through the store, while the distance counter starts again at 0.
    EXPECT_EQ(d.w.t.app().store().GetInt("gold", 0), 12);

    d.w.player->TakeDamage(1000);
    d.w.t.StepSeconds(10.5);
    d.w.t.scene().Find("ButtonMainMenu")->GetComponent<Button>()->Click();
    d.w.t.Step();
    EXPECT_EQ(d.w.t.app().ActiveSceneName(), "MainMenu");
    // The second run collected nothing, so the total stays at 12; saving the first run's gold
    // again would make it 24.
    EXPECT_EQ(d.w.t.app().store().GetInt("gold", 0), 12);
}

TEST(PlayerDeath, UnknownSceneNameIsReportedAndTheGameOverStays) {
    DeadWorld d;
    // Announced before the load is tried, so that the message counts as expected.
    d.w.t.ExpectDiagnostic("Application::LoadScene: Scene 'Nowhere' couldn't be loaded.");
    d.w.t.StepSeconds(3.5);
    // Called directly, since this takes a name that no registered scene has.
    d.death->ButtonSelected("Nowhere");
    d.w.t.Step();
    EXPECT_EQ(d.w.t.app().ActiveSceneName(), "Game");
    EXPECT_TRUE(d.PanelShown());
}

}  // namespace
