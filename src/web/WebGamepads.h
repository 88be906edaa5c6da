#pragma once

#include <array>
#include <map>

#include "platform/input/StickPush.h"

class Input;

// The browser's gamepads in the Gamepad API's standard layout, sampled once a frame: buttons that
// changed since the last sample reach the engine as pad buttons (the d-pad, the four face
// buttons, Start and Back), and each left stick as d-pad pushes. Plain code, so the native tests
// read it too; WebInput does the sampling.
class WebGamepads {
public:
    // The standard layout's buttons the game reads: 0-3 the face buttons (south, east, west,
    // north), 8 Back, 9 Start, 12-15 the d-pad (up, down, left, right).
    static constexpr int kButtons = 16;
    struct Sample {
        std::array<bool, kButtons> pressed{};
        // The left stick, as the browser gives it: x to the right, y downward, each -1 to 1.
        float stickX = 0.0f;
        float stickY = 0.0f;
    };

    void Take(int pad, const Sample& sample, Input& input);
    // The pad went away: whatever it held is let go.
    void Disconnect(int pad, Input& input);

private:
    struct Pad {
        Sample last;
        StickPush stick;
    };
    std::map<int, Pad> pads_;
};
