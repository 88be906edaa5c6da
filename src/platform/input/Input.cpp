/*
 * Merges the mouse and the first touch into one virtual fire button, and answers questions about
 * the frame from arrays of down, up and held flags. Feeding calls set the flags before a frame,
 * the getters read them during it, and EndFrame drops the one-frame flags while the held ones
 * stay. A pointer taken by the user interface is hidden from the fire button, but not from the raw
 * queries or the numbered mouse buttons.
 */
#include "platform/input/Input.h"

bool Input::RawFireDown() const {
    const Touch* touch = FirstTouch();
    return mouseDown_[0] || (touch && touch->phase == TouchPhase::Began);
}

bool Input::RawFireUp() const {
    const Touch* touch = FirstTouch();
    return mouseUp_[0] ||
           (touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled));
}

bool Input::GetButtonDown(std::string_view button) const {
    return IsFire1(button) && !UiHasPointer() && RawFireDown();
}

bool Input::GetButtonUp(std::string_view button) const {
    return IsFire1(button) && !UiHasPointer() && RawFireUp();
}

// A touch counts as held from the frame it begins, so down and held are both true then; in the
// frame it ends only up is true.
bool Input::GetButton(std::string_view button) const {
    if (!IsFire1(button) || UiHasPointer()) return false;
    const Touch* touch = FirstTouch();
    return mouseHeld_[0] ||
           (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled);
}

bool Input::GetMouseButtonDown(int button) const {
    return ValidMouseButton(button) && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const {
    return ValidMouseButton(button) && mouseUp_[button];
}
bool Input::GetMouseButton(int button) const {
    return ValidMouseButton(button) && mouseHeld_[button];
}

void Input::SetRunKind(bool developmentRun, bool mobile) {
    mobile_ = mobile;
    developmentRun_ = developmentRun && !mobile;
}

void Input::PressMouseButton(int button) {
    if (!ValidMouseButton(button)) return;
    mouseDown_[button] = true;
    mouseHeld_[button] = true;
}

void Input::ReleaseMouseButton(int button) {
    if (!ValidMouseButton(button)) return;
    mouseUp_[button] = true;
    mouseHeld_[button] = false;
}

void Input::PressKey(KeyCode key) {
    keyDown_[Index(key)] = true;
    keyHeld_[Index(key)] = true;
}

// The down flag stays set, so a key tapped between two frames still reads as down in the next one,
// though no longer as held.
void Input::ReleaseKey(KeyCode key) {
    keyHeld_[Index(key)] = false;
}

void Input::PressPadButton(PadButton button) {
    padDown_[Index(button)] = true;
    padHeld_[Index(button)] = true;
}

void Input::ReleasePadButton(PadButton button) {
    padHeld_[Index(button)] = false;
}

bool Input::GetActionDown(InputAction action) const {
    const std::optional<KeyCode> arrow = KeyBindings::ArrowOf(action);
    return GetKeyDown(bindings_.KeyOf(action)) || (arrow && GetKeyDown(*arrow)) ||
           GetPadButtonDown(KeyBindings::PadButtonOf(action));
}

void Input::EndFrame() {
    // Both raw tests must run before the clearing below, which wipes what they read. Testing the
    // press first lets a captured mouse click that goes down and up within one frame end with
    // pointerHeldByUi_ false.
    if (pointerCaptured_ && RawFireDown()) pointerHeldByUi_ = true;
    if (RawFireUp()) pointerHeldByUi_ = false;
    pointerCaptured_ = false;
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    keyDown_.fill(false);
    padDown_.fill(false);
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Without this a touch left at Began would count as a new press in every frame until
    // SetTouches is called again.
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
}
