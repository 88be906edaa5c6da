/*
 * Drives the tutorial prompts, the trigger that asks for them, the tutorial button and the opening
 * narrative by stepping a TestApp and reading text, alpha, position and time scale. Two fixtures
 * build small HUDs by hand and keep pointers into them, while the mouse test and the launch test
 * use the game's own builder and scene registry. Waits add up within a test, and many checks sit
 * just before or just after a boundary, so changing one wait shifts all that follow it. The time
 * scale links the parts: the panel and the narrative set it to 0 and back to 1, and the prompts
 * wait on it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/UiLocator.h"
#include "core/Tags.h"
#include "frontend/Narrative.h"
#include "frontend/StoreKeys.h"
#include "frontend/TextTutorial.h"
#include "frontend/Tutorial.h"
#include "frontend/TutorialTrigger.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ui/TutorialBuilder.h"
#include "support/TestApp.h"

namespace {

// A HUD prompt line with its TextTutorial and a scanning TutorialTrigger at the origin, and
// stand-ins for enemies and bushes, which are plain boxes with their tags.
struct Prompts {
    // Holds the scene that tt and trigger point into, so both pointers are good only while this
    // app and its scene live.
    TestApp t;
    TextTutorial* tt = nullptr;
    GameObject* trigger = nullptr;
    Prompts() {
        t.Load([&](Scene& scene) {
            RectTransform& canvas = RectTransform::Create(scene, "HUD");
            canvas.gameObject().AddComponent<Canvas>();
            RectTransform& line = RectTransform::Create(scene, "TextPrompts", &canvas.transform());
            Text& text = line.gameObject().AddComponent<Text>();
            text.text = "opening line";
            tt = &line.gameObject().AddComponent<TextTutorial>();
            tt->textPrompts = &text;
            trigger = &scene.CreateObject("TutorialTrigger");
            trigger->AddComponent<TutorialTrigger>();
        });
    }
    // The tag serves as the object's name too. The reference lets a test destroy the object later
    // on.
    GameObject& StandIn(const char* tag, const Vec3& at) {
        GameObject& object = t.scene().CreateObject(tag);
        object.tag = tag;
        object.transform().SetPosition(at);
        object.AddComponent<BoxCollider>();
        return object;
    }
    const std::string& Line() const { return tt->textPrompts->text; }
    float Alpha() const { return tt->textPrompts->color.a; }
};

TEST(TextTutorial, TheOpeningLineFadesThenTheFogWarningShowsForSixSeconds) {
    Prompts p;
    p.t.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(p.Alpha(), 1.0f) << "held for 2 s";
    // 5.1 s in all: the line is invisible by now but still counts as showing, so alpha alone does
    // not tell whether the prompts are free.
    p.t.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(p.Alpha(), 0.0f);
    EXPECT_TRUE(p.tt->isShowing) << "the opening phase lasts until the fog warning";
    EXPECT_EQ(p.Line(), "opening line");
    p.t.StepSeconds(0.5);  // 5.6 s
    EXPECT_EQ(p.Line(), "Avoid the fog that's chasing you.");
    // 6.55 s in all, about a second into the warning, by which time it has nearly faded in.
    p.t.StepSeconds(0.95);
    EXPECT_GT(p.Alpha(), 0.9f);
    // The warning ends between 11.45 s and 11.55 s. Taking off its six seconds puts its start near
    // 5.5 s, which fits the checks at 5.1 s and 5.6 s.
    p.t.StepSeconds(4.9);  // 11.45 s
    EXPECT_TRUE(p.tt->isShowing);
    p.t.StepSeconds(0.1);
    EXPECT_FALSE(p.tt->isShowing);
}

TEST(TextTutorial, HintsShowOnceEachAndARequestWhileALineShowsIsDropped) {
    Prompts p;
    // Just inside the fog warning, so the request that follows meets a busy line.
    p.t.StepSeconds(5.6);
    p.tt->ShowEnemy();
    EXPECT_FALSE(p.tt->showEnemy) << "dropped while the fog warning shows, not queued";
    // 11.6 s in all, just past the end of the warning, so this second request is the first to be
    // accepted.
    p.t.StepSeconds(6.0);
    p.tt->ShowEnemy();
    EXPECT_EQ(p.Line(), "Swipe onto an enemy to attack it");
    p.tt->ShowKetupat();
    EXPECT_FALSE(p.tt->showKetupat);
    // Long enough for the enemy hint to end, so the refusal that follows comes from the hint
    // having been shown, not from a busy line.
    p.t.StepSeconds(6.1);
    p.tt->ShowEnemy();
    EXPECT_FALSE(p.tt->isShowing) << "the enemy hint is shown only once";
    // The request dropped earlier left showKetupat unset, so being refused does not use a hint up.
    p.tt->ShowKetupat();
    EXPECT_EQ(p.Line(), "Find ketupat to eat to fill your hunger");
}

TEST(TextTutorial, PromptsWaitWhileTheGameIsFrozen) {
    Prompts p;
    // With a scale of 0 the 8 s below pass no game time. At the normal scale they would end inside
    // the fog warning, which runs from about 5.5 s to 11.5 s.
    p.t.app().time().SetTimeScale(0.0f);
    p.t.StepSeconds(8.0);
    EXPECT_EQ(p.Line(), "opening line");
    EXPECT_FLOAT_EQ(p.Alpha(), 1.0f);
}

TEST(TutorialTrigger, AsksForTheHintOfTheFirstKindNearAndStopsOnceBothAreShown) {
    Prompts p;
    // The near enemy is 2 units from the trigger and the bush 3, so both are in reach. The enemy
    // at 9 units outlives the near one and must not hold the ketupat hint back.
    GameObject& enemy = p.StandIn(Tags::kEnemy, {2.0f, 0.0f, 0.0f});
    p.StandIn(Tags::kBush, {-3.0f, 0.0f, 0.0f});
    p.StandIn(Tags::kEnemy, {9.0f, 0.0f, 0.0f});  // beyond the radius
    p.t.StepSeconds(11.0);
    EXPECT_FALSE(p.tt->showEnemy) << "nothing while the opening and the fog warning show";
    // 11.6 s in all: the warning has ended and the trigger's next request gets through.
    p.t.StepSeconds(0.6);
    EXPECT_TRUE(p.tt->showEnemy) << "asked again every step until the prompts were free";
    EXPECT_FALSE(p.tt->showKetupat);
    // 17.7 s in all: the enemy hint is over and the prompts are free, yet the near enemy still
    // keeps the trigger from getting to the bush.
    p.t.StepSeconds(6.1);
    EXPECT_FALSE(p.tt->showKetupat) << "the enemy comes first and the walk stops there";
    // With the near enemy gone the scan reaches the bush, and a tenth of a second is enough for it
    // to ask.
    p.t.scene().Destroy(enemy);
    p.t.StepSeconds(0.1);
    EXPECT_TRUE(p.tt->showKetupat);
    EXPECT_FALSE(p.trigger->GetComponent<TutorialTrigger>()->enabled());
    // Counted after the trigger has switched itself off, so an unchanged count shows that its work
    // has stopped and not just its flag changed.
    const size_t lines = p.t.app().log().Lines().size();
    p.t.StepSeconds(1.0);
    EXPECT_EQ(p.t.app().log().Lines().size(), lines) << "no more game times in the log";
}

// The tutorial button over the HUD with its panel, switched off.
struct TutorialButton {
    TestApp t;
    Tutorial* tutorial = nullptr;
    Image* image = nullptr;
    TutorialButton() {
        t.Load([&](Scene& scene) {
            RectTransform& canvas = RectTransform::Create(scene, "HUD");
            canvas.gameObject().AddComponent<Canvas>();
            RectTransform& button = RectTransform::Create(scene, "ButtonTutorial", &canvas.transform());
            image = &button.gameObject().AddComponent<Image>();
            tutorial = &button.gameObject().AddComponent<Tutorial>();
            GameObject& panel =
                RectTransform::Create(scene, "PanelTutorial", &canvas.transform()).gameObject();
            panel.SetActive(false);
            tutorial->panelTutorial = &panel;
        });
    }
    bool PanelShown() const { return tutorial->panelTutorial->activeSelf(); }
};

TEST(Tutorial, TheButtonFadesAwayByItselfAndIsMovedOutOfReach) {
    TutorialButton b;
    b.t.StepSeconds(4.0);
    EXPECT_FLOAT_EQ(b.image->color.a, 1.0f);
    // 6.5 s in all. Full at 4 s and half at 6.5 s, a linear fade loses the other half in 2.5 s
    // more and ends at 9 s.
    b.t.StepSeconds(2.5);
    EXPECT_NEAR(b.image->color.a, 0.5f, 0.02f) << "a linear fade";
    // 9.1 s in all, just past the end of the fade.
    b.t.StepSeconds(2.6);
    EXPECT_EQ(b.tutorial->transform().Position(), Tutorial::kAway);
}

TEST(Tutorial, APressFreezesTheGameAndShowsThePanelUntilItIsClosed) {
    TutorialButton b;
    b.t.Step();
    b.tutorial->ShowTutorial();
    EXPECT_EQ(b.t.app().time().TimeScale(), 0.0f);
    EXPECT_TRUE(b.PanelShown());
    EXPECT_EQ(b.tutorial->transform().Position(), Tutorial::kAway) << "moved away at once";
    b.t.StepSeconds(1.0);
    EXPECT_EQ(b.tutorial->panelTutorial->transform().LocalScale(), Vec3(1.0f))
        << "the punch ran on real time";
    b.tutorial->HideTutorial();
    EXPECT_EQ(b.t.app().time().TimeScale(), 1.0f);
    EXPECT_FALSE(b.PanelShown());
}

TEST(Tutorial, APressWhileFrozenDoesNothingAndClosingAlwaysResumes) {
    TutorialButton b;
    // The freeze comes from outside the button here, and ShowTutorial must then leave both the
    // panel and the button's position as they are.
    b.t.app().time().SetTimeScale(0.0f);
    b.tutorial->ShowTutorial();
    EXPECT_FALSE(b.PanelShown());
    EXPECT_NE(b.tutorial->transform().Position(), Tutorial::kAway);
    // Closing does not ask who froze the game: the scale goes back to 1 though this panel never
    // opened, so a call also lifts a freeze set elsewhere.
    b.tutorial->HideTutorial();
    EXPECT_EQ(b.t.app().time().TimeScale(), 1.0f);
}

// The HUD's own tutorial button, pressed with the mouse where it first stood: it takes presses
// through the whole of its fade, not only while it is at least half shown.
TEST(Tutorial, TheButtonTakesPressesUntilItsFadeEndsAtNineSeconds) {
    struct Case {
        double pressAt;
        bool opens;
    };
    // On a fade from 4 s to 9 s the alpha is 1 at 1.0 s, 0.5 at 6.5 s and only 0.04 at 8.8 s, yet
    // all three presses count. At 9.2 s the button has gone.
    for (const Case c : {Case{1.0, true}, Case{6.5, true}, Case{8.8, true}, Case{9.2, false}}) {
        SCOPED_TRACE(c.pressAt);
        TestApp t;
        t.Load([](Scene& scene) {
            RectTransform& canvas = RectTransform::Create(scene, "HUD");
            canvas.gameObject().AddComponent<Canvas>();
            TutorialBuilder::Build(scene, canvas.transform(), scene.CreateObject("Player"));
        });
        t.Step();
        // Taken before the wait, because the button is moved once its fade ends and the last case
        // has to press the place it left.
        const std::optional<Vec2> at = UiLocator::CentreOf(t.app(), "ButtonTutorial");
        ASSERT_TRUE(at);
        t.StepSeconds(c.pressAt);
        t.app().input().SetPointerPosition(*at);
        // Press and release get a step each, so the click spans two frames.
        t.app().input().PressMouseButton(0);
        t.Step();
        t.app().input().ReleaseMouseButton(0);
        t.Step();
        // Finding the panel by name doubles as the check that it is open: the lookup gives null
        // when the press hits nothing.
        EXPECT_EQ(t.scene().Find("PanelTutorial") != nullptr, c.opens);
        EXPECT_EQ(t.app().time().TimeScale(), c.opens ? 0.0f : 1.0f);
    }
}

TEST(Narrative, FreezesTheGameFadesItsLineOnRealTimeThenResumesAndRemovesItself) {
    TestApp t;
    Text* text = nullptr;
    t.Load([&](Scene& scene) {
        RectTransform& canvas = RectTransform::Create(scene, "HUD");
        canvas.gameObject().AddComponent<Canvas>();
        RectTransform& veil = RectTransform::Create(scene, "Narrative", &canvas.transform());
        // Created after the narrative, which therefore starts at sibling index 0 and gets to 1
        // only by moving itself behind this one.
        RectTransform::Create(scene, "Over", &canvas.transform());
        RectTransform& line = RectTransform::Create(scene, "TextNarrative", &veil.transform());
        text = &line.gameObject().AddComponent<Text>();
        veil.gameObject().AddComponent<Narrative>().textNarrative = text;
    });
    t.Step();
    EXPECT_EQ(t.app().time().TimeScale(), 0.0f);
    EXPECT_EQ(t.scene().Find("Narrative")->transform().SiblingIndex(), 1) << "drawn over its siblings";
    EXPECT_LT(text->color.a, 0.05f);
    t.StepSeconds(3.5);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    // The narrative goes between 5.9 s and 6.1 s. It has to count real time, since on game time
    // its own freeze would keep it from ever ending.
    t.StepSeconds(2.4);  // 5.9 s
    ASSERT_TRUE(t.scene().Find("Narrative"));
    EXPECT_EQ(t.app().time().TimeScale(), 0.0f);
    t.StepSeconds(0.2);
    EXPECT_FALSE(t.scene().Find("Narrative"));
    EXPECT_EQ(t.app().time().TimeScale(), 1.0f);
}

// The game scene loaded again, as Play Again does, in one launch.
TEST(Narrative, OpeningOncePerLaunchLeavesItOutOfEveryRunAfterTheFirstHasPlayedIt) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    // Starts a run and tells whether a Narrative is in the scene after its first step.
    auto play = [&] {
        t.app().LoadScene(GameScene::kName);
        t.Step();
        return t.scene().FindObjectOfType<Narrative>() != nullptr;
    };
    t.app().store().SetInt(StoreKeys::kOpeningOncePerLaunch, 1);
    EXPECT_TRUE(play()) << "the first run of the launch opens with it";
    // About 61 steps of 0.1 s carry the run past the narrative's end near 6 s, so the next load
    // follows an opening that was played in full.
    HeadlessRunner(t.app(), 0.1f).StepSeconds(6.1);  // big frames: only the narrative's clock matters
    EXPECT_FALSE(play());
    EXPECT_EQ(t.app().time().TimeScale(), 1.0f);
    // Cleared within the same launch, so the option must be looked at for each run and not
    // remembered from the first.
    t.app().store().SetInt(StoreKeys::kOpeningOncePerLaunch, 0);
    EXPECT_TRUE(play()) << "without the option every run opens with it";
}

}  // namespace
