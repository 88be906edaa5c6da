#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/SdlGamepads.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchTracker.h"

// Turns SDL's mouse, touch, keyboard and gamepad events into the engine's input state. The mouse
// and the first touch both drive "Fire1" and the pointer.
class SdlInput {
public:
    struct Screen {
        int pixelWidth;
        int pixelHeight;
        float pixelsPerPoint;
    };

    // Opens the gamepads already plugged in; false when SDL cannot read pads at all.
    bool StartGamepads() { return gamepads_.Start(); }
    void Handle(const SDL_Event& event, Input& input, const Screen& screen);
    // Hands this frame's touches to the input state; call once before each frame.
    void BeginFrame(Input& input);

    static std::optional<KeyCode> Translate(SDL_Keycode key);

private:
    void HandleTouch(const SDL_TouchFingerEvent& finger, Input& input, const Screen& screen);

    TouchTracker touches_;
    SdlGamepads gamepads_;
};
