#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/RunReport.h"
#include "app/UiLocator.h"
#include "core/Random.h"
#include "frontend/StoreKeys.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/store/BrowserStore.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ui/StoreNoticeBuilder.h"
#include "support/FakeLocalStorage.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TestApp.h"
#include "world/TilesGenerator.h"

namespace {

// The real game, from the title screen, played by scripted swipes on a phone-sized screen. The
// shared generator is seeded, so every run plays the same strip.
struct GameRun {
    TestApp t;
    explicit GameRun(TestApp::StoreOpener openStore = {}) : t(std::move(openStore)) {
        Random::Seed(kSeed);
        t.app().input().SetRunKind(false, true);
        t.app().skipIntro = true;
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(0);
        t.Step();
    }
    ~GameRun() { Random::Reseed(); }
    static constexpr uint64_t kSeed = 11;
    // With the menu's fades at their default 0.5 s.
    static constexpr double kMenuShownSeconds = 2.2;
    static constexpr double kGameLoadsSeconds = 2.5;

    Input& input() { return t.app().input(); }
    PlayerSquare& player() { return *t.scene().FindObjectOfType<PlayerSquare>(); }
    TilesGenerator& generator() { return *t.scene().FindObjectOfType<TilesGenerator>(); }
    Text& text(const char* name) { return *t.scene().Find(name)->GetComponent<Text>(); }
    HeadlessAudioDevice& audio() { return dynamic_cast<HeadlessAudioDevice&>(t.app().audio()); }

    void Touch(const Vec2& at, TouchPhase phase) {
        input().SetTouches({{0, at, phase}});
        input().SetPointerPosition(at);
        t.Step();
    }
    void Swipe(const Vec2& drag) {
        const Vec2 from{270.0f, 380.0f};
        Touch(from, TouchPhase::Began);
        Touch(from + drag * 0.5f, TouchPhase::Moved);
        Touch(from + drag, TouchPhase::Ended);
    }
    void Tap(const char* button) {
        std::optional<Vec2> at = UiLocator::CentreOf(t.app(), button);
        ASSERT_TRUE(at) << button;
        Touch(*at, TouchPhase::Began);
        Touch(*at, TouchPhase::Ended);
    }
    // Play takes presses once the menu has faded in, and the game loads behind the black screen.
    void PlayFromTheMenu() {
        t.StepSeconds(kMenuShownSeconds);
        Tap("ButtonPlay");
        t.StepSeconds(kGameLoadsSeconds);
        t.Step(2);  // the game's first frames
    }
    // A quicker fog spares the wait (the creep is timed elsewhere).
    void StandUntilCaught() {
        t.scene().FindObjectOfType<CamFollow>()->killMoveSpeed = 4.0f;
        const double idleFrom = t.runner().Seconds();
        while (!PlayerSquare::isDead && t.runner().Seconds() - idleFrom < 20.0) t.Step();
    }
    bool GroundAt(const Vec3& cell) {
        std::optional<GroundProbe::Hit> hit = GroundProbe::At(t.scene().physics(), cell);
        return hit && hit->object->CompareTag("Ground");
    }
    // Forward where the strip goes on, else sideways towards the nearest cell that leads on.
    void HopAhead() {
        const Vec3 at = player().transform().Position();
        float side = 0.0f;
        for (float dx : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f}) {
            if (GroundAt(at + Vec3(dx, 0.0f, 1.0f))) {
                side = dx;
                break;
            }
        }
        Swipe(side == 0.0f ? Vec2(0.0f, 150.0f) : Vec2(side > 0.0f ? 150.0f : -150.0f, 0.0f));
        for (int frame = 0; frame < 120 && (player().IsMoving() || player().WaitTime() > 0.0f); ++frame)
            t.Step();
    }
};

TEST(GameScenario, HopAheadOfTheFogUntilCaughtThenPlayAgain) {
    GameRun run;
    EXPECT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_TRUE(run.audio().IsLooping("musicMenu"));
    run.PlayFromTheMenu();
    ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
    EXPECT_TRUE(run.audio().IsLooping("musicGame"));
    EXPECT_TRUE(run.t.app().log().Contains("Start Module found.. all good.."));
    EXPECT_EQ(run.text("TextHealth").text, "100/100");

    const int firstRowAhead = run.generator().GetZ();
    const float startZ = run.player().transform().Position().z;
    while (run.player().transform().Position().z < startZ + 12.0f && run.t.runner().Seconds() < 60.0) {
        run.HopAhead();
    }
    ASSERT_FALSE(PlayerSquare::isDead);
    const int furthest = static_cast<int>(run.player().transform().Position().z);
    EXPECT_EQ(run.text("TextDistance").text, std::to_string(furthest));
    run.t.StepSeconds(0.4);  // the last row is streamed 0.35 s after its hop
    EXPECT_EQ(run.generator().GetZ() - firstRowAhead, furthest - 7);  // one row per new row beyond 7

    const PlayerSquare& caught = run.player();
    run.StandUntilCaught();
    ASSERT_TRUE(PlayerSquare::isDead);
    EXPECT_EQ(run.text("TextHealth").text, "0/100");
    EXPECT_EQ(run.audio().CountOf("death"), 1);
    // Whatever coins lay on the way were picked up, one gold each, and banked.
    const int gold = caught.gold;
    EXPECT_EQ(gold,
              run.audio().CountOf("coin1") + run.audio().CountOf("coin2") + run.audio().CountOf("coin3"));
    EXPECT_EQ(run.t.app().log().Count("New gold: " + std::to_string(gold)), 1);

    run.t.StepSeconds(3.2);
    EXPECT_EQ(run.text("TextDescription").text,
              "You travelled " + std::to_string(furthest) + "m\nand collected " + std::to_string(gold) +
                  " gold before you perished.\nYour home still awaits you.");
    run.Tap("ButtonPlayAgain");  // still invisible: a tap during the death scene is no choice
    run.t.Step(2);
    EXPECT_TRUE(PlayerSquare::isDead);
    run.t.StepSeconds(7.0);  // the buttons have faded in 10 s after the death
    run.Tap("ButtonPlayAgain");
    run.t.Step(2);
    EXPECT_EQ(run.t.app().ActiveSceneName(), "Game");
    EXPECT_FALSE(PlayerSquare::isDead);
    EXPECT_EQ(run.text("TextDistance").text, "0");
    EXPECT_EQ(run.text("TextHealth").text, "100/100");
}

TEST(GameScenario, CaughtRunBanksItsGoldAndTheMainMenuShowsTheTotal) {
    GameRun run;
    run.t.app().store().SetInt("gold", 5);
    run.PlayFromTheMenu();
    ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
    run.player().AddGold(7);
    run.StandUntilCaught();
    ASSERT_TRUE(PlayerSquare::isDead);
    run.t.StepSeconds(10.2);
    run.Tap("ButtonMainMenu");
    run.t.Step(2);
    ASSERT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(run.text("TextGoldBanked").text, "Gold Collected: 12");
}

// The disk is full at the moment of death: the notice says so at once and the report tells the gold
// kept; by the time the main menu shows the total there is room again and the gold is banked.
TEST(GameScenario, BankThatFailsAtDeathIsShownAtOnceAndBankedBeforeTheMenuShowsTheTotal) {
    GameRun run;
    run.t.app().store().SetInt("gold", 5);
    run.PlayFromTheMenu();
    ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
    ASSERT_FALSE(run.t.scene().Find(StoreNoticeBuilder::kTextName)) << "nothing to tell while saving";
    run.player().AddGold(7);
    {
        const ScopedFileSizeLimit full(ScopedFileSizeLimit::kAlmostFull);
        run.StandUntilCaught();
    }
    ASSERT_TRUE(PlayerSquare::isDead);
    run.t.Step();
    ASSERT_TRUE(run.t.scene().Find(StoreNoticeBuilder::kTextName));
    const std::string notice = run.text(StoreNoticeBuilder::kTextName).text;
    EXPECT_EQ(notice.find("Progress is not being saved: 7 gold is not banked yet ("), 0u) << notice;
    EXPECT_TRUE(UiLocator::CentreOf(run.t.app(), StoreNoticeBuilder::kTextName)) << "shown on the screen";
    const nlohmann::ordered_json store = RunReport::Build(run.t.app(), 0, 0.0)["store"];
    EXPECT_EQ(store["state"], "retrying");
    EXPECT_EQ(store["unbankedGold"], 7);

    run.t.StepSeconds(10.2);
    run.Tap("ButtonMainMenu");
    run.t.Step(2);
    ASSERT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
    EXPECT_EQ(run.text("TextGoldBanked").text, "Gold Collected: 12");
    EXPECT_EQ(run.t.app().store().state(), KeyValueStore::State::Saving);
    EXPECT_EQ(run.t.app().store().PendingTotal("gold"), 0);
    EXPECT_FALSE(run.t.scene().Find(StoreNoticeBuilder::kTextName));
}

// The page's storage is full at the moment of death: the same notice as on the desktop, the gold
// banked once there is room, and the total still there when the page is loaded again.
TEST(GameScenario, InTheBrowserBankedGoldAndSettingsSurviveAReload) {
    FakeLocalStorage storage;
    const TestApp::StoreOpener openBrowserStore = [&](const std::filesystem::path&, DebugLog& log) {
        auto store = std::make_unique<BrowserStore>(storage, StoreKeys::kGold);
        store->Open(log);
        return store;
    };
    {
        GameRun run(openBrowserStore);
        run.t.app().store().SetInt("gold", 5);
        run.PlayFromTheMenu();
        ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
        run.player().AddGold(7);
        storage.quota = 0;
        run.StandUntilCaught();
        ASSERT_TRUE(PlayerSquare::isDead);
        run.t.Step();
        ASSERT_TRUE(run.t.scene().Find(StoreNoticeBuilder::kTextName));
        const std::string notice = run.text(StoreNoticeBuilder::kTextName).text;
        EXPECT_EQ(notice.find("Progress is not being saved: 7 gold is not banked yet (QuotaExceededError"),
                  0u)
            << notice;
        EXPECT_EQ(storage.Raw("fogstep.gold"), "int:5") << "the refused bank wrote nothing";

        storage.quota.reset();
        run.t.StepSeconds(10.2);
        run.Tap("ButtonMainMenu");
        run.t.Step(2);
        ASSERT_EQ(run.t.app().ActiveSceneName(), "MainMenu");
        EXPECT_EQ(run.text("TextGoldBanked").text, "Gold Collected: 12");
        EXPECT_FALSE(run.t.scene().Find(StoreNoticeBuilder::kTextName));
    }
    GameRun reloaded(openBrowserStore);
    EXPECT_EQ(reloaded.text("TextGoldBanked").text, "Gold Collected: 12");
    EXPECT_TRUE(reloaded.t.app().store().HasKey(StoreKeys::kVolume)) << "stored when Play was pressed";
    EXPECT_EQ(reloaded.t.app().store().state(), KeyValueStore::State::Saving);
}

TEST(GameScenario, APressOnThePauseButtonIsNoSwipe) {
    GameRun run;
    run.t.app().LoadScene(GameScene::kName);
    run.t.Step(2);
    const Vec3 start = run.player().transform().Position();
    std::optional<Vec2> pauseAt = UiLocator::CentreOf(run.t.app(), "ButtonPause");
    ASSERT_TRUE(pauseAt);
    run.Touch(*pauseAt, TouchPhase::Began);
    run.Touch(*pauseAt - Vec2(0.0f, 300.0f), TouchPhase::Ended);  // dragged down off the button
    run.t.Step(30);
    EXPECT_FALSE(run.player().IsMoving());
    EXPECT_EQ(run.player().transform().Position(), start);
    run.Tap("ButtonPause");
    EXPECT_EQ(run.t.app().time().TimeScale(), 0.0f);
    run.Tap("ButtonResume");
    EXPECT_EQ(run.t.app().time().TimeScale(), 1.0f);
    EXPECT_EQ(run.player().transform().Position(), start);
}

}  // namespace
