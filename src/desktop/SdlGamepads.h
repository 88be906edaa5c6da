#pragma once

#include <SDL.h>

#include <map>

#include "platform/input/StickPush.h"

class Input;

// The gamepads plugged in, through SDL's game-controller interface: every pad SDL knows a layout
// for is opened when it comes (at start or plugged in later) and closed when it goes. Their
// d-pads, face buttons, Start and Back reach the engine as pad buttons, and each left stick as
// d-pad pushes.
class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // False when SDL's game-controller part cannot start: the game then plays without pads.
    bool Start();
    // Takes the controller events; false for any other event.
    bool Handle(const SDL_Event& event, Input& input);
    int OpenCount() const { return static_cast<int>(pads_.size()); }

    static constexpr float kAxisRange = 32767.0f;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        float stickX = 0.0f;
        float stickY = 0.0f;
        StickPush stick;
    };
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id, Input& input);
    void Button(const SDL_ControllerButtonEvent& event, Input& input);
    void Axis(const SDL_ControllerAxisEvent& event, Input& input);

    bool started_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
};
