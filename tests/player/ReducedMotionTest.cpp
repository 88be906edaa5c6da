/*
 * Runs the same scene with reduced motion off and on and compares the two. One test records the
 * camera's path after a blow, the other looks at a coin before and after half a second. The
 * full-motion run serves as the control: it proves that there is movement for the setting to
 * suppress.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Random.h"
#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "survival/GoldCoin.h"

namespace {

struct Hurt {
    std::vector<Vec3> cameraPath;
    // Reveals how many numbers were drawn during the run: after the same seed, equal next draws
    // mean that the generator has advanced equally far.
    float draw = 0.0f;
};

// The camera's world position over the second after a blow, with the fog held, and the shared
// generator's next draw afterwards.
Hurt CameraAcrossAHurt(bool reducedMotion) {
    PlayerWorld w;
    w.t.app().comfort.reducedMotion = reducedMotion;
    w.HoldTheFog();
    w.t.Step();
    // Seeded after the first step, so numbers drawn while the scene starts up cannot set the two
    // runs apart.
    Random::Seed(5);
    Hurt hurt;
    const Transform& camera = Camera::Main(w.t.scene())->transform();
    // The path opens with the resting position before the blow, which the tests use as the
    // reference for the 60 frames that follow.
    hurt.cameraPath.push_back(camera.Position());
    w.player->TakeDamage(10);
    for (int frame = 0; frame < 60; ++frame) {
        w.t.Step();
        hurt.cameraPath.push_back(camera.Position());
    }
    hurt.draw = Random::Value();
    return hurt;
}

TEST(ReducedMotion, TheCameraHoldsStillThroughAHurtThatShakesItOtherwise) {
    const Hurt shaken = CameraAcrossAHurt(false);
    const Hurt still = CameraAcrossAHurt(true);
    bool moved = false;
    // One position that differs from the first is enough to show a shake.
    for (const Vec3& at : shaken.cameraPath) moved = moved || at != shaken.cameraPath.front();
    EXPECT_TRUE(moved) << "the blow shakes the camera with motion in full";
    for (const Vec3& at : still.cameraPath) EXPECT_EQ(at, still.cameraPath.front());
    EXPECT_EQ(shaken.cameraPath.back(), still.cameraPath.back()) << "both end where the camera rests";
    EXPECT_EQ(still.draw, shaken.draw) << "the still shake draws from the shared generator as the shake does";
}

TEST(ReducedMotion, CoinsNeitherBobNorSpin) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        PlayerWorld w;
        w.t.app().comfort.reducedMotion = reduced;
        w.HoldTheFog();
        GameObject& holder = w.t.scene().Instantiate(SurvivalTemplates::CoinHolder(), Vec3(2.0f, 0.0f, 6.0f));
        w.t.Step();
        const Transform& coin = holder.GetComponentsInChildren<GoldCoin>().front()->transform();
        const Vec3 where = coin.Position();
        const Quat turn = coin.Rotation();
        w.t.StepSeconds(0.5);
        // The flag itself is the expected result: the coin must be unchanged with reduced motion
        // and must have changed without it.
        EXPECT_EQ(coin.Position() == where, reduced);
        EXPECT_EQ(coin.Rotation() == turn, reduced);
    }
}

}  // namespace
