/*
 * Checks how named calls, coroutines, fixed steps and scene changes follow the application's
 * clock. Each test loads a scene, usually with one counting component, steps the application by a
 * known time and compares the counts with what that time allows. The clock can be slowed or
 * stopped through the time scale, which holds back everything except real-time waits. The last
 * test covers loading scenes, where a request takes effect only at the end of a frame.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

// Counts what the scheduler does to it, one counter for each kind of work. Its loops never end by
// themselves, so they run until the owner is switched off or destroyed.
class Ticker : public Component {
public:
    int calls = 0;
    int scaledSteps = 0;
    int realtimeSteps = 0;
    int fixedSteps = 0;

    void Awake() override {
        // Invoke and its relatives find a call by this name, so it must be registered before a
        // test asks for it.
        RegisterCall("Tick", [this] { ++calls; });
    }
    void FixedUpdate() override { ++fixedSteps; }

    Coroutine ScaledLoop() {
        for (;;) {
            co_await WaitForSeconds{0.1f};
            ++scaledSteps;
        }
    }
    Coroutine RealtimeLoop() {
        for (;;) {
            co_await WaitForSecondsRealtime{0.1f};
            ++realtimeSteps;
        }
    }
};

// The returned component belongs to the loaded scene, so the reference is good only until its
// object is destroyed or the scene is replaced.
Ticker& AddTicker(TestApp& t) {
    Ticker* ticker = nullptr;
    t.Load([&](Scene& scene) { ticker = &scene.CreateObject("Ticker").AddComponent<Ticker>(); });
    return *ticker;
}

TEST(Scheduling, InvokeRepeatingKeepsCadenceUntilCancelled) {
    TestApp t;
    Ticker& ticker = AddTicker(t);
    ticker.InvokeRepeating("Tick", 0.5f, 0.25f);
    t.StepSeconds(0.45);
    EXPECT_EQ(ticker.calls, 0);
    t.StepSeconds(0.55);  // now at 1.0 s: calls due at 0.5, 0.75 and 1.0
    EXPECT_EQ(ticker.calls, 3);
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
    ticker.CancelInvoke("Tick");
    t.StepSeconds(1.0);
    EXPECT_EQ(ticker.calls, 3);
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
}

TEST(Scheduling, UnknownCallNameIsReportedNotRun) {
    TestApp t;
    t.ExpectDiagnostic("no call named 'Nope' is registered");
    Ticker& ticker = AddTicker(t);
    ticker.Invoke("Nope", 0.0f);
    t.Step();
}

TEST(Scheduling, TimeScaleZeroFreezesScaledClocksButNotRealtime) {
    TestApp t;
    Ticker& ticker = AddTicker(t);
    ticker.Invoke("Tick", 0.2f);
    ticker.StartCoroutine(ticker.ScaledLoop());
    ticker.StartCoroutine(ticker.RealtimeLoop());
    t.Step();
    const int fixedBefore = ticker.fixedSteps;

    t.app().time().SetTimeScale(0.0f);
    t.StepSeconds(1.0);
    EXPECT_EQ(ticker.calls, 0);
    EXPECT_EQ(ticker.scaledSteps, 0);
    EXPECT_EQ(ticker.fixedSteps, fixedBefore);
    EXPECT_EQ(t.app().time().DeltaTime(), 0.0f);
    // One second holds ten waits of 0.1 s; asking for nine leaves room for waits that end a little
    // late, on a frame boundary.
    EXPECT_GE(ticker.realtimeSteps, 9);

    t.app().time().SetTimeScale(1.0f);
    t.StepSeconds(0.5);
    EXPECT_EQ(ticker.calls, 1);
    EXPECT_GE(ticker.scaledSteps, 4);
    // Half a second holds 25 fixed steps of 0.02 s; the bound allows for one falling just outside.
    EXPECT_GE(ticker.fixedSteps, fixedBefore + 24);
}

TEST(Scheduling, FixedStepsFollowScaledTime) {
    TestApp t;
    Ticker& ticker = AddTicker(t);
    t.StepSeconds(1.0);
    EXPECT_EQ(ticker.fixedSteps, 50);  // 0.02 s steps
    t.app().time().SetTimeScale(0.5f);
    t.StepSeconds(1.0);
    // At half speed one real second is 0.5 s of scaled time, which adds 25 steps to the first 50.
    EXPECT_EQ(ticker.fixedSteps, 75);
}

TEST(Scheduling, CoroutineStopsWhenItsObjectIsSwitchedOff) {
    TestApp t;
    Ticker& ticker = AddTicker(t);
    ticker.StartCoroutine(ticker.ScaledLoop());
    t.StepSeconds(0.35);
    const int steps = ticker.scaledSteps;
    EXPECT_EQ(steps, 3);
    // Off and on again with no frame between: the coroutine must be dropped at the switch, not
    // merely paused until the object is active.
    ticker.gameObject().SetActive(false);
    ticker.gameObject().SetActive(true);
    t.StepSeconds(1.0);
    EXPECT_EQ(ticker.scaledSteps, steps);
    EXPECT_EQ(t.scene().scheduler().RunningCoroutines(), 0u);
}

TEST(Scheduling, DestroyedOwnerDropsItsCallsAndRoutines) {
    TestApp t;
    Ticker& ticker = AddTicker(t);
    ticker.Invoke("Tick", 0.5f);
    ticker.StartCoroutine(ticker.ScaledLoop());
    t.scene().Destroy(ticker.gameObject());
    t.StepSeconds(1.0);
    EXPECT_EQ(t.scene().scheduler().PendingCalls(), 0u);
    EXPECT_EQ(t.scene().scheduler().RunningCoroutines(), 0u);
}

TEST(Scenes, ReloadStartsEveryComponentAfresh) {
    TestApp t;
    int builds = 0;
    t.app().RegisterScene(0, "Menu", [](Scene& scene) { scene.CreateObject("Menu"); });
    t.app().RegisterScene(1, "Game", [&](Scene& scene) {
        ++builds;
        scene.CreateObject("Ticker").AddComponent<Ticker>();
    });
    t.app().LoadScene(1);
    t.Step(10);
    Ref<Ticker> first(t.scene().FindObjectOfType<Ticker>());
    // Marks this instance, so that a count of 0 after the reload proves a new component and not
    // the old one carried over.
    first->calls = 42;

    EXPECT_TRUE(t.app().LoadScene("Game"));
    EXPECT_EQ(t.app().ActiveSceneName(), "Game");
    EXPECT_TRUE(first);  // the swap happens at the end of the frame
    t.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(t.scene().FindObjectOfType<Ticker>()->calls, 0);

    EXPECT_TRUE(t.app().LoadScene(0));
    t.Step();
    EXPECT_EQ(t.app().ActiveSceneName(), "Menu");
    // Both messages have to be announced before the loads that cause them, as an unexpected
    // diagnostic fails the test. A refused load leaves the present scene active.
    t.ExpectDiagnostic("Scene 'Missing' couldn't be loaded.");
    t.ExpectDiagnostic("Scene with build index 7 couldn't be loaded.");
    EXPECT_FALSE(t.app().LoadScene("Missing"));
    EXPECT_FALSE(t.app().LoadScene(7));
    t.Step();
    EXPECT_EQ(t.app().ActiveSceneName(), "Menu");
}

}  // namespace
