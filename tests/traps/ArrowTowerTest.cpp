#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "enemies/EnemyWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "scenes/TuningReader.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/TrapTemplates.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/TrapWorld.h"

namespace {

// A tower 3 ahead fires back at the player: the arrow hits once, puffs, and rests again until the
// next volley a second later.
TEST(ArrowTower, ArrowHitsOncePerFlightAndRests) {
    ArrowTower* tower = nullptr;
    EnemyWorld e([&](Scene& scene) { tower = &TrapWorld::Tower(scene, {0.0f, 0.0f, 3.0f}); });
    e.w.t.Step();
    EXPECT_TRUE(tower->arrow1->IsLaunched());
    EXPECT_EQ(TrapWorld::Puffs(e.w.t.scene()), 1);  // the launch
    e.w.t.StepSeconds(0.95);
    EXPECT_EQ(e.w.player->health, 100 - 7);
    EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Arrow), 7);
    EXPECT_FALSE(tower->arrow1->IsLaunched());
    EXPECT_EQ(tower->arrow1->transform().LocalPosition(), Vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(TrapWorld::Puffs(e.w.t.scene()), 2);  // and the hit
    e.w.t.StepSeconds(1.0);
    EXPECT_EQ(e.w.player->health, 100 - 14);
}

// The arrow's 5 units at 3 per second outlast the 1 s volley interval: the next volley puffs where
// the arrow is, sends it to its end point (another puff) and flies it again from its rest.
TEST(ArrowTower, VolleyOverrunsAFlightStillUnderWay) {
    ArrowTower* tower = nullptr;
    EnemyWorld e([&](Scene& scene) { tower = &TrapWorld::Tower(scene, {-2.0f, 0.0f, 12.0f}, 90.0f); });
    e.w.t.Step();
    e.w.t.StepSeconds(0.9);
    EXPECT_TRUE(tower->arrow1->IsLaunched());
    EXPECT_EQ(TrapWorld::Puffs(e.w.t.scene()), 1);
    e.w.t.StepSeconds(0.12);
    EXPECT_EQ(TrapWorld::Puffs(e.w.t.scene()), 3);
    EXPECT_TRUE(tower->arrow1->IsLaunched());
    EXPECT_GT(tower->arrow1->transform().LocalPosition().z, -0.5f);
}

// The first touch ends the flight: an enemy in front of the player shields it.
TEST(ArrowTower, ArrowHitsTheFirstActorOnly) {
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) {
        TrapWorld::Tower(scene, {0.0f, 0.0f, 3.0f});
        enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, 1.0f}, 100.0f);
    });
    e.w.t.StepSeconds(0.9);
    EXPECT_EQ(enemy->health, 20 - 7);
    EXPECT_EQ(e.w.player->health, 100);
}

// The game's own tower shoots along the x axis of a row; whatever stands in the way ends the flight
// while the arrow on the open side flies on.
TEST(ArrowTower, TheGamesArrowIsStoppedByWhateverStandsInItsWay) {
    const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    for (const char* obstacle : {SurvivalTemplates::kBerryBush, SurvivalTemplates::kRestPoint,
                                 TrapTemplates::kArrowTower, TrapTemplates::kFlameThrower}) {
        SCOPED_TRACE(obstacle);
        ArrowTower* tower = nullptr;
        EnemyWorld e([&](Scene& scene) {
            tower = &TrapWorld::GameTower(scene, {0.0f, 0.0f, 12.0f});
            scene.Instantiate(templates.Require(obstacle), {2.0f, 0.0f, 12.0f});
        });
        e.w.t.Step();
        ASSERT_TRUE(tower->arrow1->IsLaunched() && tower->arrow2->IsLaunched());
        Arrow& blocked = tower->arrow1->EndPoint().x > 0.0f ? *tower->arrow1 : *tower->arrow2;
        Arrow& open = &blocked == tower->arrow1.Get() ? *tower->arrow2 : *tower->arrow1;
        e.w.t.StepSeconds(0.7);
        EXPECT_FALSE(blocked.IsLaunched());
        EXPECT_EQ(blocked.transform().Position(), blocked.RestPoint());
        EXPECT_TRUE(open.IsLaunched()) << "its own tower's walls do not stop it";
        EXPECT_LT(open.transform().Position().x, -1.5f);
    }
}

// The game's towers fire again before a flight can end: each volley sends the arrows on from
// short of their end point.
TEST(ArrowTower, TheGamesVolleysOverrunTheirFlights) {
    ArrowTower* tower = nullptr;
    EnemyWorld e([&](Scene& scene) { tower = &TrapWorld::GameTower(scene, {0.0f, 0.0f, 12.0f}); });
    e.w.t.Step();
    const Arrow& arrow = *tower->arrow1;
    e.w.t.StepSeconds(tower->waitBeforeFireAgain - 0.05);
    EXPECT_TRUE(arrow.IsLaunched());
    EXPECT_GT(glm::distance(arrow.transform().Position(), arrow.EndPoint()), 0.3f) << "short of its end";
    e.w.t.StepSeconds(0.1);
    EXPECT_TRUE(arrow.IsLaunched());
    EXPECT_LT(glm::distance(arrow.transform().Position(), arrow.RestPoint()), 0.5f) << "flying again";
}

// A tower far ahead of the player holds its volleys, with no puffs nobody would see, and starts
// firing once the player comes into view of it.
TEST(ArrowTower, TowerOutOfViewHoldsItsVolleysUntilThePlayerNears) {
    ArrowTower* tower = nullptr;
    EnemyWorld e([&](Scene& scene) { tower = &TrapWorld::Tower(scene, {0.0f, 0.0f, 60.0f}); });
    e.w.t.StepSeconds(2.5);
    EXPECT_EQ(TrapWorld::Puffs(e.w.t.scene()), 0);
    EXPECT_FALSE(tower->arrow1->IsLaunched());
    PlayerSquare::targetPosition = {0.0f, 0.0f, 50.0f};
    e.w.t.StepSeconds(1.0);
    EXPECT_TRUE(tower->arrow1->IsLaunched());
    EXPECT_GE(TrapWorld::Puffs(e.w.t.scene()), 1);
}

}  // namespace

namespace {

int puffsMade = 0;

// Leaving a scene tears its objects down while it walks them: an arrow going with its tower or its
// scene leaves no puff behind, which would make objects in the middle of that walk.
TEST(ArrowTower, ArrowsGoingWithTheirSceneMakeNoPuffs) {
    EnemyWorld e([](Scene& scene) {
        for (int i = 0; i < 20; ++i) {
            ArrowTower& tower =
                TrapWorld::Tower(scene, {static_cast<float>(i % 5) - 2.0f, 0.0f, 5.0f + i / 5});
            tower.arrow1->psPuff = [](Scene& s) -> GameObject& {
                ++puffsMade;
                return s.CreateObject("Puff");
            };
        }
    });
    e.w.t.StepSeconds(0.5);
    ASSERT_GT(puffsMade, 0);
    const int beforeLeaving = puffsMade;
    e.w.t.Load([](Scene& scene) { scene.CreateObject("Empty"); }, "Next");
    e.w.t.Step();
    EXPECT_EQ(e.w.t.app().ActiveSceneName(), "Next");
    EXPECT_EQ(puffsMade, beforeLeaving);
}

}  // namespace
