/*
 * Keeps a table of open controllers keyed by SDL's instance id and turns their events into calls
 * on Input. Start opens the pads present, and from then on Handle routes plug, unplug, button and
 * axis events to the method for each. Start has to succeed first, since Open does nothing before
 * it. Events from a pad missing from the table are dropped.
 */
#include "desktop/SdlGamepads.h"

#include <algorithm>
#include <optional>

#include "platform/input/Input.h"

namespace {

// Buttons without a PadButton, such as the shoulders, give an empty result, which Button ignores.
std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlGamepads::SdlGamepads() = default;

// The controllers are closed while the subsystem is still up. The quit balances the init in Start,
// so it is skipped when that init failed or was never made.
SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    // Set before the loop, because Open returns at once while it is false.
    started_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    return true;
}

// True means the event was a controller event, even when nothing came of it, so the caller need
// not look at it again.
bool SdlGamepads::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removed, button and axis events it is
            // the instance id that keys pads_.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(event.cbutton, input);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis, input);
            return true;
        default:
            return false;
    }
}

// SDL also announces the pads present at start as added; a pad already open stays as it is.
void SdlGamepads::Open(int deviceIndex) {
    if (!started_ || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative id is SDL's failure value. Opening a known pad again would raise SDL's reference
    // count, which the single close in Close would not bring back to zero.
    if (id < 0 || pads_.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller) pads_[id].controller = controller;
}

// A pad pulled out while a button or the stick is held lets go of them.
void SdlGamepads::Close(SDL_JoystickID id, Input& input) {
    auto found = pads_.find(id);
    if (found == pads_.end()) return;
    found->second.stick.Release(input);
    // Relies on the PadButton values running from 0 up to Count without gaps.
    for (int button = 0; button < static_cast<int>(PadButton::Count); ++button)
        input.ReleasePadButton(static_cast<PadButton>(button));
    SDL_GameControllerClose(found->second.controller);
    pads_.erase(found);
}

void SdlGamepads::Button(const SDL_ControllerButtonEvent& event, Input& input) {
    if (!pads_.contains(event.which)) return;
    const std::optional<PadButton> button = PadButtonOf(event.button);
    if (!button) return;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        input.PressPadButton(*button);
    } else {
        input.ReleasePadButton(*button);
    }
}

void SdlGamepads::Axis(const SDL_ControllerAxisEvent& event, Input& input) {
    auto found = pads_.find(event.which);
    if (found == pads_.end()) return;
    Pad& pad = found->second;
    // SDL's axis runs from -32768 to 32767, so the lowest value divides to just under -1 and is
    // clamped to -1.
    const float value = std::clamp(static_cast<float>(event.value) / kAxisRange, -1.0f, 1.0f);
    // SDL's stick grows downward; the engine's upward.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.stickX = value;
    else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.stickY = -value;
    else
        return;
    // An event carries one axis, so the other comes from the last value kept in the pad: after x
    // 0.5, an event with y alone still feeds both.
    pad.stick.Feed(pad.stickX, pad.stickY, input);
}
