/*
 * Sorts SDL events by source and passes them on to Input in the engine's terms: key codes, mouse
 * button numbers, and pixel positions measured from the bottom left. Gamepad events are offered to
 * SdlGamepads first, and the rest go through the switch in Handle. Touches take a longer way: they
 * gather in the tracker as events arrive and reach Input through BeginFrame.
 */
#include "desktop/SdlInput.h"

namespace {

// Numbers the buttons as the engine does; -1 marks one it has no number for, and Handle then drops
// the event.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL counts y down from the top in points, so it is scaled and then flipped. With 2 pixels per
// point and a height of 1200 pixels, the point (50, 100) becomes (100, 1000).
Vec2 PointsToPixels(int x, int y, const SdlInput::Screen& screen) {
    return {static_cast<float>(x) * screen.pixelsPerPoint,
            static_cast<float>(screen.pixelHeight) - static_cast<float>(y) * screen.pixelsPerPoint};
}

}  // namespace

// The three ranges rest on both SDL's codes and KeyCode being consecutive: SDLK_c is 2 past SDLK_a
// and so becomes KeyCode::A + 2. Keys with no counterpart give an empty result.
std::optional<KeyCode> SdlInput::Translate(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        default:
            return std::nullopt;
    }
}

void SdlInput::Handle(const SDL_Event& event, Input& input, const Screen& screen) {
    if (gamepads_.Handle(event, input)) return;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. The finger events already
            // cover them, so letting these through would count a touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.SetPointerPosition(PointsToPixels(event.motion.x, event.motion.y, screen));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) break;
            // The pointer is moved before the press or release, so that the click belongs to the
            // place where it happened and not to the last motion event.
            input.SetPointerPosition(PointsToPixels(event.button.x, event.button.y, screen));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressMouseButton(button);
            } else {
                input.ReleaseMouseButton(button);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event.tfinger, input, screen);
            break;
        case SDL_KEYDOWN:
            // A held key sends further key-down events; just the first one is a press.
            if (event.key.repeat) break;
            if (std::optional<KeyCode> key = Translate(event.key.keysym.sym)) input.PressKey(*key);
            break;
        case SDL_KEYUP:
            if (std::optional<KeyCode> key = Translate(event.key.keysym.sym)) input.ReleaseKey(*key);
            break;
        default:
            break;
    }
}

void SdlInput::HandleTouch(const SDL_TouchFingerEvent& finger, Input& input, const Screen& screen) {
    // Finger positions are fractions of the window with y growing downward. On 1080 by 1920
    // pixels, (0.5, 0.25) becomes (540, 1440).
    const Vec2 position{finger.x * static_cast<float>(screen.pixelWidth),
                        (1.0f - finger.y) * static_cast<float>(screen.pixelHeight)};
    // Move stands for SDL_FINGERMOTION, the one finger event the two tests below leave alone.
    TouchTracker::Change change = TouchTracker::Change::Move;
    if (finger.type == SDL_FINGERDOWN) change = TouchTracker::Change::Down;
    if (finger.type == SDL_FINGERUP) change = TouchTracker::Change::Up;
    // The tracker sees each change, but the pointer follows just those it answers with true.
    if (touches_.Handle(static_cast<int>(finger.fingerId), change, position))
        input.SetPointerPosition(position);
}

void SdlInput::BeginFrame(Input& input) {
    touches_.BeginFrame(input);
}
