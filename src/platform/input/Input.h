#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "platform/input/InputAction.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// The input state of one frame. The front end (or a test's script) feeds it before the frame;
// EndFrame clears what happened only this frame.
class Input {
public:
    // The virtual primary button: the primary mouse button or the first touch.
    static constexpr std::string_view kFire1 = "Fire1";
    bool GetButtonDown(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    bool GetButton(std::string_view button) const;

    // Pointer position in pixels, y up.
    Vec2 MousePosition() const { return pointer_; }
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetMouseButton(int button) const;

    bool GetKeyDown(KeyCode key) const { return keyDown_[Index(key)]; }
    bool GetKey(KeyCode key) const { return keyHeld_[Index(key)]; }

    bool GetPadButtonDown(PadButton button) const { return padDown_[Index(button)]; }
    bool GetPadButton(PadButton button) const { return padHeld_[Index(button)]; }

    // An action went down this frame: its bound key, its arrow for a hop, or its pad button.
    bool GetActionDown(InputAction action) const;
    KeyBindings& Bindings() { return bindings_; }
    const KeyBindings& Bindings() const { return bindings_; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }

    // A development run is a desktop run not started as a mobile one.
    bool IsDevelopmentRun() const { return developmentRun_; }
    bool IsMobile() const { return mobile_; }
    void SetRunKind(bool developmentRun, bool mobile);

    // The user interface took this frame's press or release; game code does not see it.
    void CapturePointerForUi() { pointerCaptured_ = true; }
    bool PointerCapturedByUi() const { return pointerCaptured_; }
    // Raw state, for the user interface itself.
    bool RawFireDown() const;
    bool RawFireUp() const;

    // Feeding, by the front end and by scripts.
    void SetPointerPosition(const Vec2& pixels) { pointer_ = pixels; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressPadButton(PadButton button);
    void ReleasePadButton(PadButton button);
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void EndFrame();

private:
    static constexpr int kMouseButtons = 3;
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t Index(PadButton button) { return static_cast<size_t>(button); }
    static bool IsFire1(std::string_view button) { return button == kFire1; }
    bool ValidMouseButton(int button) const { return button >= 0 && button < kMouseButtons; }
    const Touch* FirstTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }
    bool UiHasPointer() const { return pointerCaptured_ || pointerHeldByUi_; }

    Vec2 pointer_{0.0f};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyDown_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padDown_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padHeld_{};
    KeyBindings bindings_;
    std::vector<Touch> touches_;
    bool developmentRun_ = false;
    bool mobile_ = false;
    bool pointerCaptured_ = false;
    // A press the UI took also takes its release.
    bool pointerHeldByUi_ = false;
};
