/*
 * Checks two small scene components through a TestApp: one sets the application's target frame
 * rate, the other puts a transform back to no rotation when its flag allows.
 */
#include <gtest/gtest.h>

#include "frontend/FPSSetter.h"
#include "frontend/RemoveRotation.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

TEST(FPSSetter, AsksFor120FramesASecondAndTheRateOutlivesTheScene) {
    TestApp t;
    t.Load([](Scene& scene) { scene.CreateObject("FPSSetter").AddComponent<FPSSetter>(); });
    t.app().RegisterScene(1, "Plain", [](Scene&) {});
    EXPECT_EQ(t.app().targetFrameRate, 120);
    t.app().LoadScene("Plain");
    // The steps run with the second scene loaded, so the rate is seen to stay with the
    // application.
    t.Step(2);
    EXPECT_EQ(t.app().targetFrameRate, 120);
}

TEST(RemoveRotation, ResetsTheWorldRotationOnlyWhenAllowed) {
    TestApp t;
    RemoveRotation* remove = nullptr;
    t.Load([&](Scene& scene) { remove = &scene.CreateObject("Turned").AddComponent<RemoveRotation>(); });
    const Vec3 turned{0.0f, 90.0f, 0.0f};
    remove->transform().SetEulerAngles(turned);
    remove->resetRotationOnEnable = false;
    // XUpdate is called by hand without stepping the app, so the flag is all that differs between
    // the two calls.
    remove->XUpdate();
    EXPECT_NEAR(remove->transform().EulerAngles().y, 90.0f, 1e-3f);
    remove->resetRotationOnEnable = true;
    remove->XUpdate();
    EXPECT_EQ(remove->transform().Rotation(), kIdentityRotation);
}

}  // namespace
