/*
 * Checks PlayerController, which slides its object towards a target at 5 units a second and takes
 * a new step only after arriving. The target is the origin at first, wherever the object stands.
 * Slider puts one such object into an otherwise empty scene, presses keys for a single frame and
 * counts the frames until the object rests. Distances and times are then compared with that speed.
 */
#include "prototypes/PlayerController.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

struct Slider {
    TestApp t;
    PlayerController* controller = nullptr;
    explicit Slider(const Vec3& start = Vec3(0.0f)) {
        t.Load([&](Scene& scene) {
            GameObject& mover = scene.CreateObject("Mover");
            mover.transform().SetPosition(start);
            controller = &mover.AddComponent<PlayerController>();
        });
    }
    Vec3 at() { return controller->transform().Position(); }
    // All the keys go down before the step, so the controller sees them in the same frame.
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) t.app().input().PressKey(key);
        t.Step();
        for (KeyCode key : keys) t.app().input().ReleaseKey(key);
    }
    // Frames until the object stops moving.
    int SlideToRest() {
        // Counts only frames in which the object moved: the still frame that ends the loop is left
        // out, so an object already at rest gives 0. The comparison is exact and relies on the
        // object stopping dead at its target.
        int frames = 0;
        for (Vec3 before = at(); frames < 600; ++frames) {
            t.Step();
            if (at() == before) break;
            before = at();
        }
        return frames;
    }
};

TEST(PlayerController, AnObjectAwayFromTheOriginFirstSlidesThereAtConstantSpeed) {
    Slider run({3.0f, 0.0f, 0.0f});
    run.t.StepSeconds(0.2);
    // 0.2 s at 5 units a second cover 1 unit, from 3 to 2. A single frame covers about 0.083, so
    // the tolerance would not hide one frame too many or too few.
    EXPECT_NEAR(run.at().x, 2.0f, 0.02f) << "5 units a second";
    run.SlideToRest();
    EXPECT_EQ(run.at(), Vec3(0.0f));
}

struct StepCase {
    const char* name;
    KeyCode key;
    Vec3 target;
};

void PrintTo(const StepCase& step, std::ostream* out) {
    *out << "key " << step.name << " to " << CaseLabel::Point(step.target);
}

class PlayerControllerSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PlayerControllerSteps, EachKeyStepsOneCellAndRises) {
    Slider run;
    run.Keys({GetParam().key});
    const int frames = run.SlideToRest();
    EXPECT_EQ(run.at(), GetParam().target);
    // All three targets are about 1.833 units away, which takes 0.367 s or 22 frames. The two
    // frames of tolerance allow for the one spent in Keys, which is not counted, and for a shorter
    // last step.
    const float seconds = glm::length(GetParam().target) / 5.0f;
    EXPECT_NEAR(frames / 60.0f, seconds, 2.0f / 60.0f) << "at 5 units a second";
}

// On the ground each step is 1.7320508 long, the square root of 3: for A, 1.5 squared plus
// 0.8660254 squared is 3. The climb of 0.6 comes on top.
INSTANTIATE_TEST_SUITE_P(Keys, PlayerControllerSteps,
                         testing::Values(StepCase{"A", KeyCode::A, {-1.5f, 0.6f, 0.8660254f}},
                                         StepCase{"W", KeyCode::W, {0.0f, 0.6f, 1.7320508f}},
                                         StepCase{"D", KeyCode::D, {1.5f, 0.6f, 0.8660254f}}),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PlayerController, ThreeKeysInOneFrameTakeOnlyTheForwardLeftStep) {
    Slider run;
    // Added together, the three steps would lead to (0, 1.8, 3.46). Landing on A's cell shows that
    // one step is chosen and the others are dropped.
    run.Keys({KeyCode::A, KeyCode::W, KeyCode::D});
    run.SlideToRest();
    EXPECT_EQ(run.at(), Vec3(-1.5f, 0.6f, 0.8660254f));
}

TEST(PlayerController, AKeyBeforeArrivingIsIgnoredAndThreeForwardStepsClimbTo1Point8) {
    Slider run;
    run.Keys({KeyCode::W});
    // One frame after W the slide has barely begun, so D comes too early and must leave the target
    // as it is.
    run.Keys({KeyCode::D});
    run.SlideToRest();
    EXPECT_EQ(run.at(), Vec3(0.0f, 0.6f, 1.7320508f));
    run.Keys({KeyCode::W});
    run.SlideToRest();
    run.Keys({KeyCode::W});
    run.SlideToRest();
    // The position is now a sum of three float steps, so small rounding errors are allowed, unlike
    // after the single steps that are compared exactly.
    EXPECT_NEAR(run.at().x, 0.0f, 1e-6f);
    EXPECT_NEAR(run.at().y, 1.8f, 1e-5f);
    EXPECT_NEAR(run.at().z, 3.0f * 1.7320508f, 1e-5f);
}

}  // namespace
