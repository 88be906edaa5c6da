/*
 * Runs a small state machine around waitingFor_: empty means idle, set means the next key press
 * belongs to that action. Choosing a row sets it, Update polls for a key on later frames, and Take
 * offers the key to the bindings and saves them when they accept it. The UI focus is held for the
 * length of the wait, and StopWaiting releases it on every way out: a key, the pad's east button,
 * a reset, or the panel being disabled.
 */
#include "frontend/ControlsMenu.h"

#include <cctype>

#include "frontend/KeyBindingStore.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"

std::string ControlsMenu::ActionName(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return "Hop up";
        case InputAction::HopDown:
            return "Hop down";
        case InputAction::HopLeft:
            return "Hop left";
        case InputAction::HopRight:
            return "Hop right";
        case InputAction::Eat:
            return "Eat";
        // Count names no action; it shares the fallback with Pause so that every path returns a
        // name.
        case InputAction::Pause:
        case InputAction::Count:
            break;
    }
    return "Pause";
}

std::string ControlsMenu::KeyName(KeyCode key) {
    switch (key) {
        case KeyCode::UpArrow:
            return "Up arrow";
        case KeyCode::DownArrow:
            return "Down arrow";
        case KeyCode::LeftArrow:
            return "Left arrow";
        case KeyCode::RightArrow:
            return "Right arrow";
        case KeyCode::Escape:
            return "Esc";
        default:
            break;
    }
    // "w" reads "W", "space" reads "Space", "f5" reads "F5".
    std::string name(KeyCodeName(key));
    // toupper is undefined for negative values, hence the cast through unsigned char; an empty
    // name has no first letter to raise.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void ControlsMenu::OnEnable() {
    ShowKeys();
    Say("");
}

void ControlsMenu::OnDisable() {
    // Closing the panel in the middle of a wait would otherwise leave the UI focus held.
    StopWaiting();
}

void ControlsMenu::BeginRebind(int action) {
    if (action < 0 || action >= KeyBindings::kActions) return;
    waitingFor_ = static_cast<InputAction>(action);
    choosingFrame_ = true;
    scene().ui().focus().SetHeld(true);
    // If another row was already waiting, this puts its key back before the new row gets the
    // question mark.
    ShowKeys();
    if (Text* text = keyTexts[static_cast<size_t>(action)].Get()) text->text = "?";
    Say("Press a key for " + ActionName(*waitingFor_));
}

void ControlsMenu::ResetKeys() {
    StopWaiting();
    input().Bindings().Reset();
    KeyBindingStore::Save(app().store(), input().Bindings());
    ShowKeys();
    Say("Every key is back to its default");
}

void ControlsMenu::Update() {
    if (!waitingFor_) return;
    // Skips the first Update after a row is chosen, so a press still reported as down in that
    // frame is not taken as the answer.
    if (choosingFrame_) {
        choosingFrame_ = false;
        return;
    }
    // A pad cannot type a key: its east button gives up the wait.
    if (input().GetPadButtonDown(PadButton::East)) {
        StopWaiting();
        ShowKeys();
        Say("");
        return;
    }
    if (std::optional<KeyCode> key = KeyPressed(input())) Take(*key);
}

// Scans in enum order, so of two keys pressed in the same frame the lower-numbered one wins. Shift
// is passed over and cannot be chosen here.
std::optional<KeyCode> ControlsMenu::KeyPressed(const Input& input) {
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        if (key != KeyCode::Shift && input.GetKeyDown(key)) return key;
    }
    return std::nullopt;
}

void ControlsMenu::Take(KeyCode key) {
    // Copied first, because StopWaiting empties waitingFor_.
    const InputAction action = *waitingFor_;
    StopWaiting();
    // Replaces the question mark with the old key, which is what stays on the row if the new one
    // is refused.
    ShowKeys();
    const KeyBindings::Result result = input().Bindings().Rebind(action, key);
    switch (result.outcome) {
        case KeyBindings::Outcome::Bound:
            KeyBindingStore::Save(app().store(), input().Bindings());
            ShowKeys();
            Say(ActionName(action) + ": " + KeyName(key));
            break;
        case KeyBindings::Outcome::Taken:
            Say(KeyName(key) + " is taken by " + ActionName(result.holder));
            break;
        case KeyBindings::Outcome::MenuKey:
            Say(KeyName(key) + " moves through the menus");
            break;
    }
}

void ControlsMenu::StopWaiting() {
    // The focus is released only if a wait was holding it, so a call while idle leaves it alone.
    if (waitingFor_) scene().ui().focus().SetHeld(false);
    waitingFor_.reset();
    choosingFrame_ = false;
}

void ControlsMenu::ShowKeys() {
    for (int i = 0; i < KeyBindings::kActions; ++i) {
        Text* text = keyTexts[static_cast<size_t>(i)].Get();
        if (text) text->text = KeyName(input().Bindings().KeyOf(static_cast<InputAction>(i)));
    }
}

void ControlsMenu::Say(const std::string& text) {
    if (Text* shown = message.Get()) shown->text = text;
}
