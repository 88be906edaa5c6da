#include <gtest/gtest.h>

#include "enemies/EnemyWorld.h"
#include "enemies/RangeProjectile.h"
#include "platform/object/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerSquare.h"

namespace {

int effects = 0;

RangeProjectile& Fire(Scene& scene, const Vec3& from, const Vec3& to) {
    GameObject& shot = scene.CreateObject("Shot");
    shot.transform().SetPosition(from);
    SphereCollider& ball = shot.AddComponent<SphereCollider>();
    ball.isTrigger = true;
    ball.radius = 0.15f;
    RangeProjectile& flight = shot.AddComponent<RangeProjectile>();
    flight.destination = to;
    flight.destroyFX = [](Scene& s) -> GameObject& {
        ++effects;
        return s.CreateObject("ShotFX");
    };
    return flight;
}

// A shot aimed 2 units away flies 0.2 s at the default speed and ends once with its effect: at the
// player it touches, hurting once, or at the aimed point when the player is not there.
TEST(RangeProjectile, FliesToWhereItWasAimedAndEndsOnce) {
    struct Case {
        const char* what;
        Vec3 aim;
        int damage;
    };
    const Case cases[] = {{"at the player", {0.0f, 0.5f, 0.0f}, 1},
                          {"at an empty cell", {2.0f, 0.5f, 0.0f}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effects = 0;
        EnemyWorld e;
        e.w.t.Step();
        const Vec3 from = c.aim + Vec3(0.0f, 0.0f, 2.0f);
        Fire(e.w.t.scene(), from, c.aim);
        e.w.t.StepSeconds(0.17);
        if (c.damage == 0) {
            EXPECT_EQ(e.Count("Shot"), 1);
            EXPECT_GT(e.w.FindAny("Shot")->transform().Position().z, c.aim.z);
        }
        e.w.t.StepSeconds(0.05);
        EXPECT_EQ(e.Count("Shot"), 0);
        EXPECT_EQ(effects, 1);
        EXPECT_EQ(e.w.player->health, 100 - c.damage);
        e.w.t.StepSeconds(0.5);
        EXPECT_EQ(effects, 1);
    }
}

// Something tagged "Player" without a player on it is passed through, not a crash.
TEST(RangeProjectile, PassesThroughAPlayerTaggedObjectWithoutAPlayer) {
    effects = 0;
    EnemyWorld e([](Scene& scene) {
        GameObject& decoy = PlayerWorld::Rock(scene, {2.0f, 0.0f, 6.0f});
        decoy.tag = "Player";
        decoy.AddComponent<Rigidbody>().isKinematic = true;
    });
    e.w.t.Step();
    Fire(e.w.t.scene(), {2.0f, 0.5f, 8.0f}, {2.0f, 0.5f, 4.0f});
    e.w.t.StepSeconds(0.5);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(e.w.player->health, 100);
}

}  // namespace
