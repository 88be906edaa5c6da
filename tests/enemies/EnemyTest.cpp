#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "core/Random.h"
#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyWorld.h"
#include "platform/input/KeyCode.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TweenManager.h"
#include "player/PlayerSquare.h"
#include "survival/PlayerExperience.h"

namespace {

constexpr Vec3 kPlayerCell{0.0f, 0.0f, 0.0f};

bool Faces(const Enemy& enemy, float yaw) {
    const Quat facing = enemy.model->transform().LocalRotation();
    return std::abs(glm::dot(facing, Transform::EulerToQuat({0.0f, yaw, 0.0f}))) > 0.9999f;
}

// A diagonal player (about 1.41 away) is chased, not struck: the enemy hops to the free neighbour
// nearest the player, ties going to x + 1, then x - 1, then z + 1, then z - 1.
TEST(EnemyBehaviour, DiagonalPlayerIsChasedWithTheTieOrder) {
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
        float yaw;
    };
    const Case cases[] = {{"x + 1 before z - 1", {-1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, 90.0f},
                          {"x - 1 before z - 1", {1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, -90.0f},
                          {"x - 1 before z + 1", {1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, -90.0f},
                          {"x + 1 before z + 1", {-1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f}, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy* enemy = nullptr;
        EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, c.from); });
        e.w.t.Step();
        EXPECT_FALSE(enemy->ProcessCompleted());
        EXPECT_FALSE(enemy->IsAttacking());
        EXPECT_EQ(enemy->NowPos(), c.to);
        EXPECT_TRUE(e.registry().IsPositionBooked(c.to));
        EXPECT_FALSE(e.registry().IsPositionBooked(c.from));
        EXPECT_TRUE(Faces(*enemy, c.yaw));
        e.w.t.StepSeconds(0.52);
        EXPECT_EQ(enemy->transform().Position(), c.to);
        EXPECT_TRUE(enemy->ProcessCompleted());
        EXPECT_EQ(e.w.player->health, 100);
    }
}

// Far from the player, each decision draws an axis (-x or +z) and a step of -1, 0 or +1 along it:
// one of the four neighbours with a chance of 1/6 each, or its own cell (a rest) with 1/3.
TEST(EnemyBehaviour, WanderTriesEachNeighbourOrItsOwnCell) {
    Random::Seed(7);
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, 16.0f}, 100.0f); });
    // A gap before the field keeps the enemy on it, far from the player.
    for (int z = 2; z <= 4; ++z) {
        for (int x = -2; x <= 2; ++x) e.w.RemoveGround({static_cast<float>(x), 0.0f, static_cast<float>(z)});
    }
    e.w.t.Step();
    std::map<std::pair<int, int>, int> tried;
    constexpr int kDecisions = 180;
    for (int i = 0; i < kDecisions; ++i) {
        while (!enemy->ProcessCompleted()) e.w.t.Step();
        enemy->RestFor(0.0f);
        const Vec3 from = enemy->transform().Position();
        e.w.t.Step();
        ++tried[{static_cast<int>(enemy->targetPos.x - from.x),
                 static_cast<int>(enemy->targetPos.z - from.z)}];
    }
    Random::Reseed();
    const std::map<std::pair<int, int>, int> expected{
        {{0, 0}, 60}, {{1, 0}, 30}, {{-1, 0}, 30}, {{0, 1}, 30}, {{0, -1}, 30}};
    ASSERT_EQ(tried.size(), expected.size()) << "one step along x or z, or none";
    for (const auto& [step, count] : expected) {
        SCOPED_TRACE(testing::Message() << step.first << ", " << step.second);
        ASSERT_TRUE(tried.contains(step));
        EXPECT_NEAR(tried[step], count, count * 0.6);
    }
}

// The watchdog sets a busy enemy idle 3 s after its decision, and it decides again at once: when
// the cell it chose turns out booked (the ground it probed is a wide stone whose centre another
// actor holds), and when its hop is cut short. Either way it chases a player diagonal to it.
TEST(EnemyBehaviour, TheWatchdogFreesAStalledEnemyAfterThreeSeconds) {
    for (const bool booked : {true, false}) {
        SCOPED_TRACE(booked ? "chosen cell booked" : "hop cut short");
        Enemy* enemy = nullptr;
        EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {1.0f, 0.0f, 1.0f}, 0.2f); });
        e.w.t.Step();
        if (booked) {
            e.w.RemoveGround({0.0f, 0.0f, 1.0f});
            e.w.RemoveGround({0.0f, 0.0f, 2.0f});
            GameObject& stone = e.w.t.scene().CreateObject("WideStone");
            stone.tag = Tags::kGround;
            stone.transform().SetPosition({0.0f, 0.0f, 2.0f});
            BoxCollider& box = stone.AddComponent<BoxCollider>();
            box.center = {0.0f, -0.5f, -0.5f};
            box.size = {1.0f, 1.0f, 2.0f};
            e.registry().UpdateHash({0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 2.0f});
        }
        const Vec3 start = enemy->transform().Position();
        e.w.t.StepSeconds(0.25);
        ASSERT_FALSE(enemy->ProcessCompleted());
        if (!booked) e.w.t.scene().tweens().Kill(enemy->transform());
        const Vec3 stuck = enemy->transform().Position();
        if (booked) {
            EXPECT_EQ(stuck, start) << "it chased towards the stone and stopped short";
        }
        e.w.t.StepSeconds(2.85);
        EXPECT_FALSE(enemy->ProcessCompleted());
        EXPECT_EQ(enemy->transform().Position(), stuck);
        e.w.t.StepSeconds(0.2);
        EXPECT_GT(enemy->ProcessingTime(), 2.7f) << "a new decision right after the watchdog";
    }
}

// The model turns to each destination, a sideways difference overriding a forward or backward one:
// struck from behind while hopping aside, the enemy faces the side.
TEST(EnemyBehaviour, TheModelTurnsSidewaysForADestinationBothAheadAndAside) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        Enemy* enemy = nullptr;
        EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, -1.0f}, 100.0f); });
        e.w.t.Step();
        e.w.Key(right ? KeyCode::D : KeyCode::A);
        e.w.t.StepSeconds(0.1);
        enemy->RestFor(0.0f);
        e.w.t.Step();
        const float aside = e.w.player->transform().Position().x;
        ASSERT_GT(std::abs(aside), 0.05f);
        ASSERT_TRUE(enemy->IsAttacking()) << "the player is still within reach";
        EXPECT_TRUE(Faces(*enemy, aside > 0.0f ? 90.0f : -90.0f));
    }
}

// The strike's two half-hops hurt only a player still exactly where it stood when they began.
TEST(EnemyBehaviour, StrikeHurtsAPlayerInPlaceAndMissesOneWhoMoved) {
    for (const bool playerHopsAway : {false, true}) {
        SCOPED_TRACE(playerHopsAway ? "hops away" : "stays");
        Enemy* enemy = nullptr;
        EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, 1.0f}); });
        e.w.t.Step();
        ASSERT_TRUE(enemy->IsAttacking());
        EXPECT_TRUE(Faces(*enemy, 180.0f));
        if (playerHopsAway) e.w.Swipe({270.0f, 300.0f}, {470.0f, 300.0f});
        e.w.t.StepSeconds(0.2);
        EXPECT_LT(enemy->model->transform().Position().z, 0.9f);  // the model leaps, the enemy stays
        EXPECT_EQ(enemy->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
        e.w.t.StepSeconds(0.1);
        const int damage = playerHopsAway ? 0 : enemy->attackPower;
        EXPECT_EQ(e.w.player->health, 100 - damage);
        EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Enemy), damage);
        e.w.t.StepSeconds(0.25);
        EXPECT_EQ(enemy->model->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
    }
}

// A ranged enemy shoots only at a player nearer than its chase distance, not adjacent, and lined
// up with the player's target cell; exactly at the chase distance the player is not noticed.
TEST(EnemyBehaviour, RangedEnemyShootsOnlyWhenNearerThanItsChaseDistanceAndLinedUp) {
    struct Case {
        const char* what;
        Vec3 cell;
        float chaseDistance;
        bool shoots;
    };
    const Case cases[] = {{"lined up in range", {0.0f, 0.0f, 2.0f}, 4.0f, true},
                          {"sideways in range", {2.0f, 0.0f, 0.0f}, 4.0f, true},
                          {"exactly at the chase distance", {0.0f, 0.0f, 2.0f}, 2.0f, false},
                          {"in range but not lined up", {1.0f, 0.0f, 2.0f}, 4.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::Seed(3);
        Enemy* enemy = nullptr;
        EnemyWorld e(
            [&](Scene& scene) { enemy = &EnemyWorld::SpawnRanged(scene, c.cell, c.chaseDistance, 3.0f); });
        e.w.t.Step();
        EXPECT_EQ(e.Count("Shot"), c.shoots ? 1 : 0);
        if (!c.shoots) continue;
        EXPECT_FALSE(enemy->ProcessCompleted());
        e.w.t.StepSeconds(1.9);
        EXPECT_EQ(e.w.player->health, 99);
        EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Projectile), 1);
        EXPECT_FALSE(enemy->ProcessCompleted());  // the shot keeps it busy for rangeAttackWaitTime
        e.w.t.StepSeconds(0.15);
        EXPECT_EQ(e.Count("Shot"), 0);
        EXPECT_EQ(e.Count("ShotFX"), 1);
    }
}

// Damage during a hop is noticed at the next idle frame: the hop ends first, then the enemy dies
// with its effect and, near the player, its experience.
TEST(EnemyBehaviour, EnemyKilledDuringItsHopDiesAtItsNextIdleFrame) {
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) {
        enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, 3.0f});
        enemy->chasePlayerDistance = 5.0f;
    });
    e.w.t.Step();
    ASSERT_FALSE(enemy->ProcessCompleted());
    e.w.t.StepSeconds(0.1);
    enemy->TakeDamage(enemy->health);
    e.w.t.StepSeconds(0.35);
    ASSERT_NE(e.w.FindAny("Enemy"), nullptr);
    EXPECT_EQ(e.Count("DeathFX"), 0);
    e.w.t.StepSeconds(0.1);
    EXPECT_EQ(e.w.FindAny("Enemy"), nullptr);
    EXPECT_EQ(e.Count("DeathFX"), 1);
    EXPECT_EQ(e.experience->currentExp, EnemyWorld::kExperience);
    EXPECT_EQ(e.registry().enemiesKilled, 1);
    EXPECT_TRUE(e.registry().enemies.empty());
    EXPECT_FALSE(e.registry().IsPositionBooked({0.0f, 0.0f, 2.0f}));
}

TEST(EnemyBehaviour, ExperienceOnlyForADeathNearerThanItsReach) {
    for (const float z : {3.69f, 3.7f}) {
        SCOPED_TRACE(z);
        EnemyWorld e([&](Scene& scene) { EnemyWorld::Spawn(scene, {0.0f, 0.0f, z}).health = 0; });
        e.w.t.Step();
        EXPECT_EQ(e.Count("DeathFX"), 1);
        EXPECT_EQ(e.experience->currentExp, z < 3.7f ? EnemyWorld::kExperience : 0);
    }
}

// Behind the player's target cell by more than 6 the enemy goes without effect or experience.
TEST(EnemyBehaviour, EnemyFallenBehindLeavesWithoutATrace) {
    for (const float z : {-6.0f, -6.01f}) {
        SCOPED_TRACE(z);
        EnemyWorld e([&](Scene& scene) { EnemyWorld::Spawn(scene, {0.0f, 0.0f, z}, 100.0f); });
        e.w.t.Step(2);
        const bool gone = z < -6.0f;
        EXPECT_EQ(e.w.FindAny("Enemy") == nullptr, gone);
        EXPECT_EQ(e.registry().enemies.size(), gone ? 0u : 1u);
        EXPECT_EQ(e.registry().IsPositionBooked({0.0f, 0.0f, z}), !gone);
        EXPECT_EQ(e.Count("DeathFX"), 0);
        EXPECT_EQ(e.experience->currentExp, 0);
        EXPECT_EQ(e.registry().enemiesKilled, 0);
    }
}

// An enemy's strength follows how far the run had come when it was set up.
TEST(EnemyBehaviour, StrengthBySetupTargetRow) {
    struct Case {
        float targetZ;
        int health;
        int attackPower;
    };
    const Case cases[] = {{100.0f, 20, 5}, {101.0f, 40, 5},   {250.0f, 40, 5},
                          {251.0f, 80, 5}, {501.0f, 120, 10}, {801.0f, 160, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetZ);
        EnemyWorld e;
        e.w.t.Step();
        PlayerSquare::targetPosition = {0.0f, 0.0f, c.targetZ};
        Enemy& enemy = EnemyWorld::Spawn(e.w.t.scene(), {0.0f, 0.0f, c.targetZ + 10.0f}, 100.0f);
        e.w.t.Step();
        EXPECT_EQ(enemy.health, c.health);
        EXPECT_EQ(enemy.attackPower, c.attackPower);
    }
}

// Play Again starts a scene while the process still holds the last run's target: enemies set up
// with the scene must be scaled by the new run's start, not by where the last run ended.
TEST(EnemyBehaviour, EnemiesOfANewRunIgnoreWhereTheLastRunEnded) {
    PlayerSquare::targetPosition = {0.0f, 0.0f, 900.0f};
    PlayerSquare::isDead = true;
    Enemy* enemy = nullptr;
    EnemyWorld e({}, [&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {2.0f, 0.0f, 8.0f}, 100.0f); });
    e.w.t.Step();
    EXPECT_FALSE(PlayerSquare::isDead);
    EXPECT_EQ(enemy->health, 20);
    EXPECT_EQ(enemy->attackPower, 5);
}

// Each fire volume touched ticks on its own; leaving one keeps the other burning.
TEST(EnemyBehaviour, FireTicksWhileAnyVolumeIsTouched) {
    Enemy* enemy = nullptr;
    GameObject* flames[2] = {};
    EnemyWorld e([&](Scene& scene) {
        enemy = &EnemyWorld::Spawn(scene, {2.0f, 0.0f, 6.0f}, 100.0f);
        enemy->health = 200;
        flames[0] = &PlayerWorld::Fire(scene, {2.0f, 0.0f, 6.0f});
    });
    e.w.t.StepSeconds(1.2);
    EXPECT_EQ(enemy->health, 200 - 3 * 10);  // at 0, 0.5 and 1.0 s

    flames[1] = &PlayerWorld::Fire(e.w.t.scene(), {2.0f, 0.0f, 6.0f});
    e.w.t.Step(2);
    EXPECT_EQ(enemy->health, 200 - 4 * 10);  // the second volume hits at once
    flames[0]->transform().SetPosition({20.0f, 0.0f, 20.0f});
    e.w.t.Step(2);
    EXPECT_TRUE(enemy->IsFireDamage());
    const int oneLeft = enemy->health;
    e.w.t.StepSeconds(1.0);
    EXPECT_EQ(enemy->health, oneLeft - 2 * 10);

    flames[1]->transform().SetPosition({20.0f, 0.0f, 22.0f});
    e.w.t.Step(2);
    EXPECT_FALSE(enemy->IsFireDamage());
    const int out = enemy->health;
    e.w.t.StepSeconds(1.0);
    EXPECT_EQ(enemy->health, out);
}

}  // namespace
