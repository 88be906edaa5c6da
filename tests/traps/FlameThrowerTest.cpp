#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "enemies/EnemyWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "traps/FlameThrower.h"
#include "traps/TrapWorld.h"

namespace {

float Heading(const FlameThrower& thrower) {
    const Vec3 forward = thrower.rotater->transform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

float AngleBetween(float a, float b) {
    return std::abs(std::remainder(a - b, 360.0f));
}

// Whatever way it was placed, the rotater turns half a turn every timeToRotate seconds, steadily.
TEST(FlameThrower, TurnsHalfATurnFromWhereverItStandsEveryLeg) {
    for (const float yaw : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        FlameThrower* thrower = nullptr;
        EnemyWorld e([&](Scene& scene) { thrower = &TrapWorld::Flame(scene, {2.0f, 0.0f, 10.0f}, yaw); });
        e.w.t.Step();
        e.w.t.StepSeconds(1.5);
        EXPECT_LT(AngleBetween(Heading(*thrower), yaw + 90.0f), 2.0f);
        e.w.t.StepSeconds(1.5);
        EXPECT_LT(AngleBetween(Heading(*thrower), yaw + 180.0f), 2.0f);
        e.w.t.StepSeconds(4.5);
        EXPECT_LT(AngleBetween(Heading(*thrower), yaw + 90.0f), 2.0f);
    }
}

// Fire hits at once on contact, then every 0.5 s: 1.2 s in the flame gives three hits; leaving and
// coming back hits again at once.
TEST(FlameThrower, StandingInTheFlameFor1Point2SecondsGivesThreeHits) {
    GameObject* flame = nullptr;
    EnemyWorld e([&](Scene& scene) { flame = &PlayerWorld::Fire(scene, {0.0f, 0.0f, 0.0f}); });
    e.w.t.StepSeconds(1.2);
    EXPECT_EQ(e.w.player->health, 100 - 3 * FlameThrower::fireDamage);
    flame->transform().SetPosition({20.0f, 0.0f, 20.0f});
    e.w.t.StepSeconds(0.2);
    flame->transform().SetPosition({0.0f, 0.0f, 0.0f});
    e.w.t.Step(2);
    EXPECT_EQ(e.w.player->health, 100 - 4 * FlameThrower::fireDamage);
}

// The thrower's flame sweeps the cell ahead of it and burns the player there as it passes.
TEST(FlameThrower, SweepingFlameBurnsThePlayerItPasses) {
    EnemyWorld e([&](Scene& scene) { TrapWorld::Flame(scene, {0.0f, 0.0f, 1.0f}, 90.0f); });
    e.w.t.StepSeconds(0.8);  // heading 90 to 138 degrees: the flame is still beside the player
    EXPECT_EQ(e.w.player->health, 100);
    e.w.t.StepSeconds(1.2);  // past 180 degrees, over the player
    EXPECT_LT(e.w.player->health, 100);
    EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Fire), 100 - e.w.player->health);
}

}  // namespace
