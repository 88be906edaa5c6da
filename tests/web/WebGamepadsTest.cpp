/*
 * Feeds hand-made gamepad samples to WebGamepads and checks what Input reports: a press counts as
 * new once, stays held while the sample repeats, and ends when its pad disconnects.
 */
#include "web/WebGamepads.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

// Samples as the browser's Gamepad API gives them, frame after frame.
TEST(WebGamepads, ChangedButtonsAndTheStickReachTheEngineOnceAndAGonePadLetsGo) {
    Input input;
    WebGamepads pads;
    WebGamepads::Sample sample;
    sample.pressed[0] = true;  // south
    sample.stickY = -0.9f;     // the browser's y grows downward: pushed up
    pads.Take(0, sample, input);
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::South));
    EXPECT_TRUE(input.GetPadButtonDown(PadButton::Up));
    input.EndFrame();

    pads.Take(0, sample, input);
    EXPECT_FALSE(input.GetPadButtonDown(PadButton::South)) << "held, not pressed again";
    EXPECT_FALSE(input.GetPadButtonDown(PadButton::Up));
    EXPECT_TRUE(input.GetPadButton(PadButton::South));
    input.EndFrame();

    WebGamepads::Sample start;
    start.pressed[9] = true;
    pads.Take(1, start, input);
    EXPECT_TRUE(input.GetActionDown(InputAction::Pause)) << "a second pad's Start";
    input.EndFrame();

    // No released sample is sent for pad 0; the disconnect alone must let go of both the button
    // and the stick's direction.
    pads.Disconnect(0, input);
    EXPECT_FALSE(input.GetPadButton(PadButton::South));
    EXPECT_FALSE(input.GetPadButton(PadButton::Up));
}

}  // namespace
