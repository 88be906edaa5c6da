#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/Autoplay.h"
#include "app/HeadlessRunner.h"
#include "core/Random.h"
#include "enemies/Enemy.h"
#include "platform/input/Input.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"
#include "traps/ArrowTower.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"

namespace {

constexpr int kFrameRates[] = {30, 60, 120, 240};

// Enemies and traps act on their own clocks and draws, so their fights would differ from one frame
// rate to the next: the strip is cleared of them before the first frame.
void ClearEnemiesAndTraps(Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (object->GetComponent<Enemy>() || object->GetComponent<SpikeTrap>() ||
            object->GetComponent<ArrowTower>() || object->GetComponent<FlameThrower>()) {
            scene.Destroy(*object);
        }
    }
    scene.FlushDestroyed();
}

// The real game scene, played by the built-in player at a fixed frame rate on a seeded strip.
int AutoplayDistance(int framesPerSecond, double seconds) {
    Random::Seed(7);
    TestApp t;
    t.app().input().SetRunKind(false, true);
    t.app().skipIntro = true;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    t.app().LoadScene(GameScene::kName);
    ClearEnemiesAndTraps(t.scene());
    Autoplay autoplay;
    HeadlessRunner runner(t.app(), 1.0f / static_cast<float>(framesPerSecond));
    runner.SetInputScript([&](Input&, long long, double now) { autoplay.Feed(t.app(), now); });
    runner.StepSeconds(seconds);
    const int distance = t.scene().FindObjectOfType<PlayerSquare>()->distanceZ;
    Random::Reseed();
    return distance;
}

TEST(PlayerFrameRate, AutoplayCoversTheSameGroundAtEveryFrameRate) {
    constexpr double kSeconds = 30.0;
    std::map<int, int> distances;
    for (int framesPerSecond : kFrameRates)
        distances[framesPerSecond] = AutoplayDistance(framesPerSecond, kSeconds);
    const int reference = distances[60];
    ASSERT_GT(reference, 20);
    for (const auto& [framesPerSecond, distance] : distances) {
        EXPECT_NEAR(distance, reference, reference * 0.01) << framesPerSecond << " frames per second";
    }
}

// Held since the hop, the pointer is let go one frame before the rest runs out, or in the frame
// in which it does: only the second swipe moves.
TEST(PlayerFrameRate, OnlyTheFrameThatEndsTheRestTakesTheNextSwipe) {
    const Vec2 from{270.0f, 400.0f};
    for (int framesPerSecond : kFrameRates) {
        for (bool early : {true, false}) {
            SCOPED_TRACE(testing::Message() << framesPerSecond << " fps, " << (early ? "early" : "in time"));
            PlayerWorld w;
            w.HoldTheFog();
            HeadlessRunner runner(w.t.app(), 1.0f / static_cast<float>(framesPerSecond));
            Input& input = w.t.app().input();
            runner.Step();
            input.SetPointerPosition(from);
            input.PressMouseButton(0);
            runner.Step();
            input.SetPointerPosition(from + Vec2(0.0f, 120.0f));
            input.ReleaseMouseButton(0);
            runner.Step();
            ASSERT_TRUE(w.player->IsMoving());
            input.SetPointerPosition(from);
            input.PressMouseButton(0);
            while (w.player->IsMoving()) runner.Step();

            const long long restFrames = std::lround(w.player->waitBetweenMoves * framesPerSecond);
            runner.Step(restFrames - (early ? 2 : 1));
            input.SetPointerPosition(from + Vec2(120.0f, 0.0f));
            input.ReleaseMouseButton(0);
            runner.Step();
            EXPECT_EQ(w.player->IsMoving(), !early);
            runner.StepSeconds(1.5);
            EXPECT_EQ(w.player->transform().Position(), Vec3(early ? 0.0f : 1.0f, 0.0f, 1.0f));
        }
    }
}

// A player tapping while waiting: the taps, and the press of the next swipe, fall in the rest. Its
// release in the frame in which the rest runs out still moves, as it does without the taps.
TEST(PlayerFrameRate, TapsDuringTheRestDoNotDelayTheNextHop) {
    const Vec2 from{270.0f, 400.0f};
    for (int framesPerSecond : {20, 60}) {
        SCOPED_TRACE(testing::Message() << framesPerSecond << " fps");
        PlayerWorld w;
        w.HoldTheFog();
        HeadlessRunner runner(w.t.app(), 1.0f / static_cast<float>(framesPerSecond));
        Input& input = w.t.app().input();
        auto pointer = [&](bool down, const Vec2& at) {
            input.SetPointerPosition(at);
            if (down) {
                input.PressMouseButton(0);
            } else {
                input.ReleaseMouseButton(0);
            }
            runner.Step();
        };
        runner.Step();
        pointer(true, from);
        pointer(false, from + Vec2(0.0f, 120.0f));
        ASSERT_TRUE(w.player->IsMoving());
        while (w.player->IsMoving()) runner.Step();

        const long long restFrames = std::lround(w.player->waitBetweenMoves * framesPerSecond);
        const long long taps = std::min(5LL, (restFrames - 2) / 2);
        for (long long tap = 0; tap < taps; ++tap) {
            pointer(true, from);
            pointer(false, from);
        }
        pointer(true, from);
        runner.Step(restFrames - 2 * taps - 2);
        ASSERT_GT(w.player->WaitTime(), 0.0f) << "still resting";
        pointer(false, from + Vec2(120.0f, 0.0f));
        EXPECT_TRUE(w.player->IsMoving()) << "the hop starts as the rest runs out";
        runner.StepSeconds(1.5);
        EXPECT_EQ(w.player->transform().Position(), Vec3(1.0f, 0.0f, 1.0f));
    }
}

}  // namespace
