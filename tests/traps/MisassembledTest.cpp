/*
 * Checks that traps and enemies with a missing part report it, and that hazards ignore objects
 * that have a tag but not the component behind it. Each scene is built by a callback that breaks
 * or adds pieces before any time passes; the test then steps the app and looks at the diagnostics,
 * the player's health or the arrow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyWorld.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerSquare.h"
#include "support/TestApp.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"
#include "traps/TrapWorld.h"

namespace {

// A template put together wrongly is named in a diagnostic and otherwise left to do nothing.
TEST(MisassembledHazards, AreReportedAndLeftIdle) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        const char* complaint;
    };
    const Case cases[] = {
        {"spike trap without its spike",
         [](Scene& scene) {
             // The helper returns a complete trap, and its reference is cleared while the scene is
             // still being built, before the trap runs a frame.
             TrapWorld::Spikes(scene, {2.0f, 0.0f, 6.0f}).spike = nullptr;
         },
         "has no spike"},
        {"flame thrower without its rotater",
         [](Scene& scene) {
             TrapWorld::Flame(scene, {2.0f, 0.0f, 6.0f}).rotater = nullptr;
         },
         "has no rotater"},
        {"arrow tower without arrows",
         [](Scene& scene) {
             TrapWorld::Tower(scene, {2.0f, 0.0f, 6.0f}).arrow1 = nullptr;
         },
         "has no arrows"},
        {"ranged enemy without a projectile",
         [](Scene& scene) {
             EnemyWorld::Spawn(scene, {2.0f, 0.0f, 6.0f}).hasRangeAttack = true;
         },
         "no projectile template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so a complaint found below cannot come from an earlier
        // case.
        EnemyWorld e(c.build);
        e.w.t.ExpectDiagnostic(c.complaint);
        e.w.t.StepSeconds(2.0);
        EXPECT_TRUE(e.w.t.app().diagnostics().Contains(c.complaint));
        EXPECT_EQ(e.w.player->health, 100);
    }
}

TEST(MisassembledHazards, AnEnemyWithNoRegistryInTheSceneIsReported) {
    TestApp t;
    t.ExpectDiagnostic("found no EnemyManager");
    t.Load([](Scene& scene) { EnemyWorld::Spawn(scene, {0.0f, 0.0f, 0.0f}); });
    t.StepSeconds(1.0);
    EXPECT_TRUE(t.app().diagnostics().Contains("found no EnemyManager"));
}

// Spikes, arrows and shots look for the player or the enemy on the object they touch; an object
// that only carries the tag is passed over.
TEST(MisassembledHazards, TagsWithoutTheirComponentsAreSkipped) {
    EnemyWorld e([](Scene& scene) {
        TrapWorld::Spikes(scene, {2.0f, 0.0f, 6.0f});
        TrapWorld::Tower(scene, {-2.0f, 0.0f, 9.0f});
        for (const char* tag : {Tags::kPlayer, Tags::kEnemy}) {
            // The first cell is the spike trap's own; the second lies two units in front of the
            // tower at z 9, in the path of its arrow. With two tags this makes four decoys.
            for (const Vec3& cell : {Vec3(2.0f, 0.0f, 6.0f), Vec3(-2.0f, 0.0f, 7.0f)}) {
                GameObject& decoy = PlayerWorld::Rock(scene, cell);
                decoy.tag = tag;
                decoy.AddComponent<Rigidbody>().isKinematic = true;
            }
        }
    });
    e.w.t.StepSeconds(3.0);
    EXPECT_EQ(e.w.player->health, 100);
    // An unhindered arrow needs 5 / 3, about 1.7 s, for its flight and is sent off again every
    // second, so it would still be flying here.
    EXPECT_FALSE(e.w.t.scene().FindObjectOfType<ArrowTower>()->arrow1->IsLaunched()) << "stopped by a decoy";
}

}  // namespace
