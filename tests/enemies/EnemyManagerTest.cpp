#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyWorld.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "player/PlayerSquare.h"

namespace {

// The walk goes by index with a fresh count: when the first enemy dies, the second moves into its
// index and waits for the next frame, while the third acts at once.
TEST(EnemyRegistry, EnemyBehindARemovedOneActsOneFrameLater) {
    Enemy* enemies[3] = {};
    EnemyWorld e([&](Scene& scene) {
        for (int i = 0; i < 3; ++i)
            enemies[i] = &EnemyWorld::Spawn(scene, {static_cast<float>(i) - 1.0f, 0.0f, 8.0f}, 10.0f);
    });
    e.w.t.Step();
    ASSERT_EQ(e.registry().enemies.size(), 3u);
    const float second = enemies[1]->CurrentWaitTime();
    const float third = enemies[2]->CurrentWaitTime();
    enemies[0]->health = 0;
    e.w.t.Step();
    EXPECT_EQ(e.registry().enemies.size(), 2u);
    EXPECT_EQ(enemies[1]->CurrentWaitTime(), second);
    EXPECT_LT(enemies[2]->CurrentWaitTime(), third);
    e.w.t.Step();
    EXPECT_LT(enemies[1]->CurrentWaitTime(), second);
}

// Whether a point shows in the main camera's picture: inside its frustum on the screen and nearer
// than where its fog hides everything.
bool InPicture(Application& app, const Vec3& point) {
    const Camera& camera = *Camera::Main(*app.activeScene());
    const float aspect = app.screenSize.x / app.screenSize.y;
    const glm::vec4 clip =
        camera.Projection(aspect, camera.farClip) * camera.ViewMatrix() * glm::vec4(point, 1.0f);
    if (clip.w <= 0.0f) return false;
    const Vec3 ndc = Vec3(clip) / clip.w;
    const bool onScreen = std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f && std::abs(ndc.z) <= 1.0f;
    return onScreen && glm::distance(point, camera.transform().Position()) < camera.DrawDistance();
}

// Every enemy the camera shows notices its death at once, however far ahead; those well beyond the
// picture wait.
TEST(EnemyRegistry, NoEnemyInViewIsFrozen) {
    constexpr int kFirst = 18;
    constexpr int kLast = 50;
    EnemyWorld e([&](Scene& scene) {
        for (int z = kFirst; z <= kLast; ++z)
            EnemyWorld::Spawn(scene, {0.0f, 0.0f, static_cast<float>(z)}, 10.0f);
    });
    e.w.t.Step();
    for (const Ref<Enemy>& enemy : e.registry().enemies) enemy->health = 0;
    // Each death shifts the next enemy into its index, to act a frame later.
    e.w.t.StepSeconds(0.5);
    std::set<int> frozen;
    for (const Ref<Enemy>& enemy : e.registry().enemies)
        frozen.insert(static_cast<int>(enemy->transform().Position().z));
    int shown = 0;
    for (int z = kFirst; z <= kLast; ++z) {
        if (!InPicture(e.w.t.app(), {0.0f, 0.5f, static_cast<float>(z)})) continue;
        ++shown;
        EXPECT_FALSE(frozen.contains(z)) << "row " << z << " is in view";
    }
    EXPECT_GT(shown, 10);
    EXPECT_TRUE(frozen.contains(kLast)) << "far out of view";
}

// A removed enemy frees only the cell it booked, never its last target, which may be a cell it
// merely looked at and another actor holds.
TEST(EnemyRegistry, RemovingAnEnemyFreesOnlyItsOwnCell) {
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) { enemy = &EnemyWorld::Spawn(scene, {1.0f, 0.0f, 1.0f}, 100.0f); });
    e.w.t.Step();
    e.w.SwipeUp();  // the player books (0, 0, 1)
    enemy->targetPos = {0.0f, 0.0f, 1.0f};
    e.registry().RemoveEnemy(*enemy);
    EXPECT_TRUE(e.registry().IsPositionBooked({0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(e.registry().IsPositionBooked({1.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(e.registry().enemies.empty());

    e.registry().RemoveEnemy(*enemy);  // not listed: nothing changes
    EXPECT_TRUE(e.registry().IsPositionBooked({0.0f, 0.0f, 1.0f}));
}

TEST(EnemyRegistry, AddingAnEnemyOnABookedCellBooksItOnce) {
    EnemyWorld e;
    e.w.t.Step();
    e.registry().UpdateHash({50.0f, 0.0f, 50.0f}, {2.0f, 0.0f, 8.0f});
    EnemyWorld::Spawn(e.w.t.scene(), {2.0f, 0.0f, 8.0f}, 100.0f);
    e.w.t.Step();
    EXPECT_EQ(e.registry().hashPos.size(), 1u);
    EXPECT_EQ(e.registry().enemies.size(), 1u);
}

// No enemy decides while the player is dead; an action under way still runs to its end.
TEST(EnemyRegistry, ADeadPlayerFreezesTheEnemies) {
    Enemy* enemy = nullptr;
    EnemyWorld e([&](Scene& scene) {
        enemy = &EnemyWorld::Spawn(scene, {0.0f, 0.0f, 3.0f});
        enemy->chasePlayerDistance = 5.0f;
    });
    e.w.t.Step();
    ASSERT_FALSE(enemy->ProcessCompleted());
    e.w.player->TakeDamage(1000);
    e.w.t.StepSeconds(2.0);
    EXPECT_EQ(enemy->transform().Position(), Vec3(0.0f, 0.0f, 2.0f));
    EXPECT_TRUE(enemy->ProcessCompleted());
    EXPECT_EQ(e.w.player->damageTaken.Of(DamageTally::Source::Other), 100);
}

}  // namespace
