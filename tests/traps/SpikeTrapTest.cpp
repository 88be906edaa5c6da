#include <gtest/gtest.h>

#include "enemies/Enemy.h"
#include "enemies/EnemyWorld.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "traps/SpikeTrap.h"
#include "traps/TrapWorld.h"

namespace {

// With the defaults the spike reaches the top 0.2 s after its first frame and then every 1.4 s;
// only that instant hurts, whoever stands within half a unit of the spike.
TEST(SpikeTrap, StrikesAtTheTopOfEachRiseAndNotOnTheWayDown) {
    SpikeTrap* trap = nullptr;
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) {
        trap = &TrapWorld::Spikes(scene, {0.0f, 0.0f, 0.0f});
        enemy = &EnemyWorld::Spawn(scene, {0.3f, 0.0f, 0.0f}, 100.0f);
    });
    e.w.t.StepSeconds(0.18);
    EXPECT_EQ(e.w.player->health, 100);
    e.w.t.StepSeconds(0.04);
    EXPECT_EQ(e.w.player->health, 99);
    EXPECT_EQ(enemy->health, 19);  // both hurt by the same strike
    EXPECT_GT(trap->spike->transform().LocalPosition().y, 0.4f);
    e.w.t.StepSeconds(1.35);  // falling, hidden and rising again
    EXPECT_EQ(e.w.player->health, 99);
    e.w.t.StepSeconds(0.05);
    EXPECT_EQ(e.w.player->health, 98);
    EXPECT_EQ(enemy->health, 18);
    EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Spike), 2);
}

TEST(SpikeTrap, SpikesRestAtTheirParentsOriginAndRiseAgainAtOnceWithNoWait) {
    SpikeTrap* trap = nullptr;
    EnemyWorld e([&](Scene& scene) {
        trap = &TrapWorld::Spikes(scene, {0.0f, 0.0f, 0.0f}, {0.0f, 0.3f, 0.2f});
        trap->waitWhenHidden = 0.0f;
    });
    e.w.t.Step();
    EXPECT_EQ(trap->spike->transform().LocalPosition().z, 0.0f);
    e.w.t.StepSeconds(0.39);  // up 0.2 and down 0.2
    EXPECT_EQ(e.w.player->health, 99);
    e.w.t.StepSeconds(0.25);
    EXPECT_EQ(e.w.player->health, 98);
    EXPECT_EQ(trap->spike->transform().LocalPosition().z, 0.0f);
}

TEST(SpikeTrap, AnActorBesideTheSpikeIsOutOfReach) {
    EnemyWorld e([&](Scene& scene) { TrapWorld::Spikes(scene, {1.0f, 0.0f, 0.0f}); });
    e.w.t.StepSeconds(3.0);
    EXPECT_EQ(e.w.player->health, 100);
}

}  // namespace
