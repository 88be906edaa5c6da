#include "desktop/SdlInput.h"

#include <algorithm>

namespace {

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

Vec2 PointsToPixels(int x, int y, const SdlInput::Screen& screen) {
    return {static_cast<float>(x) * screen.pixelsPerPoint,
            static_cast<float>(screen.pixelHeight) - static_cast<float>(y) * screen.pixelsPerPoint};
}

}  // namespace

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
        default:
            return std::nullopt;
    }
}

void SdlInput::Handle(const SDL_Event& event, Input& input, const Screen& screen) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.SetPointerPosition(PointsToPixels(event.motion.x, event.motion.y, screen));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButtonIndex(event.button.button);
            if (button < 0) break;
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
    const Vec2 position{finger.x * static_cast<float>(screen.pixelWidth),
                        (1.0f - finger.y) * static_cast<float>(screen.pixelHeight)};
    const int id = static_cast<int>(finger.fingerId);
    auto found =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (finger.type == SDL_FINGERDOWN) {
        if (found == touches_.end()) touches_.push_back({id, position, TouchPhase::Began});
    } else if (found != touches_.end()) {
        found->position = position;
        // A touch that began this frame stays Began so the press is not lost; it ends next frame.
        if (finger.type == SDL_FINGERUP && found->phase == TouchPhase::Began) {
            endsNextFrame_.push_back(id);
        } else if (finger.type == SDL_FINGERUP) {
            found->phase = TouchPhase::Ended;
        } else if (found->phase != TouchPhase::Began) {
            found->phase = TouchPhase::Moved;
        }
    }
    if (!touches_.empty() && touches_.front().fingerId == id) input.SetPointerPosition(position);
}

void SdlInput::BeginFrame(Input& input) {
    input.SetTouches(touches_);
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        const bool ends =
            std::find(endsNextFrame_.begin(), endsNextFrame_.end(), touch.fingerId) != endsNextFrame_.end();
        touch.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    endsNextFrame_.clear();
}
