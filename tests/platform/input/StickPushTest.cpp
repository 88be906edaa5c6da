/*
 * Feeds stick positions frame by frame and checks the d-pad presses they become in Input.
 * StickPush remembers between frames whether a tilt has already pushed, so one object must see a
 * whole sequence in order, with EndFrame after each reading to clear the press.
 */
#include "platform/input/StickPush.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace {

struct Tilt {
    float x;
    float y;
};

struct StickCase {
    const char* name;
    std::vector<Tilt> frames;
    // The d-pad direction each frame pushed, "-" for none.
    std::string pushes;
};

// Reports the first direction found in this order, so two pushed in one frame would show as one.
char PushedIn(const Input& input) {
    if (input.GetPadButtonDown(PadButton::Up)) return 'U';
    if (input.GetPadButtonDown(PadButton::Down)) return 'D';
    if (input.GetPadButtonDown(PadButton::Left)) return 'L';
    if (input.GetPadButtonDown(PadButton::Right)) return 'R';
    return '-';
}

class StickPushes : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickPushes, OncePerTiltPastTheDeadZoneTowardsTheLargerAxis) {
    Input input;
    StickPush stick;
    std::string pushes;
    for (const Tilt& tilt : GetParam().frames) {
        stick.Feed(tilt.x, tilt.y, input);
        pushes += PushedIn(input);
        input.EndFrame();
    }
    EXPECT_EQ(pushes, GetParam().pushes);
}

// The cases place the push threshold above 0.49 and the release threshold below 0.4. Swinging from
// left through up to right gives only "L--", because the stick never comes near the centre on both
// axes at once.
INSTANTIATE_TEST_SUITE_P(
    Stick, StickPushes,
    ::testing::Values(
        StickCase{"InsideTheDeadZone", {{0.45f, 0.0f}, {0.0f, -0.49f}, {0.3f, 0.3f}}, "---"},
        StickCase{"HeldOverHopsOnce", {{0.0f, 0.9f}, {0.0f, 1.0f}, {0.0f, 0.8f}}, "U--"},
        StickCase{"ReleasedNearTheCentreThenAgain", {{0.0f, -0.9f}, {0.0f, -0.1f}, {0.0f, -0.9f}}, "D-D"},
        // Easing back only to the gap between the two thresholds is no release.
        StickCase{"HalfWayBackIsNoRelease", {{0.7f, 0.0f}, {0.4f, 0.0f}, {0.8f, 0.0f}}, "R--"},
        StickCase{"SwungAcrossWithoutCentringHopsOnce", {{-0.9f, 0.0f}, {0.0f, 0.9f}, {0.9f, 0.0f}}, "L--"},
        StickCase{"DiagonalGoesByTheLargerAxis", {{0.6f, -0.8f}, {0.0f, 0.0f}, {-0.7f, 0.6f}}, "D-L"}),
    [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

TEST(StickPush, ReleaseLetsGoOfThePushAndAllowsTheNext) {
    Input input;
    StickPush stick;
    stick.Feed(0.0f, 1.0f, input);
    EXPECT_TRUE(input.GetPadButton(PadButton::Up));
    input.EndFrame();
    // Without the release, the second full tilt would count as the first one still held and push
    // nothing.
    stick.Release(input);
    EXPECT_FALSE(input.GetPadButton(PadButton::Up)) << "an unplugged pad holds nothing";
    stick.Feed(0.0f, 1.0f, input);
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::Up));
}

}  // namespace
