/*
 * Ties each action to one changeable key, a fixed pad button and, for the hops, a fixed arrow key.
 * Only the changeable keys are stored; the rest comes from the static switches. HolderOf searches
 * both the stored keys and the arrows, and Rebind and SetAll consult it before they write
 * anything.
 */
#include "platform/input/KeyBindings.h"

KeyCode KeyBindings::DefaultKey(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return KeyCode::W;
        case InputAction::HopDown:
            return KeyCode::S;
        case InputAction::HopLeft:
            return KeyCode::A;
        case InputAction::HopRight:
            return KeyCode::D;
        case InputAction::Eat:
            return KeyCode::E;
        case InputAction::Pause:
        case InputAction::Count:
            break;
    }
    // Pause gets its key here, as does any value without a case of its own, so the function
    // returns a valid key for all input.
    return KeyCode::Escape;
}

std::optional<KeyCode> KeyBindings::ArrowOf(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return KeyCode::UpArrow;
        case InputAction::HopDown:
            return KeyCode::DownArrow;
        case InputAction::HopLeft:
            return KeyCode::LeftArrow;
        case InputAction::HopRight:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

PadButton KeyBindings::PadButtonOf(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return PadButton::Up;
        case InputAction::HopDown:
            return PadButton::Down;
        case InputAction::HopLeft:
            return PadButton::Left;
        case InputAction::HopRight:
            return PadButton::Right;
        case InputAction::Eat:
            return PadButton::West;
        case InputAction::Pause:
        case InputAction::Count:
            break;
    }
    return PadButton::Start;
}

// Arrows count as held even though keys_ does not list them. With the default keys, UpArrow gives
// HopUp just as W does.
std::optional<InputAction> KeyBindings::HolderOf(KeyCode key) const {
    for (int i = 0; i < kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        if (KeyOf(action) == key || ArrowOf(action) == key) return action;
    }
    return std::nullopt;
}

KeyBindings::Result KeyBindings::Rebind(InputAction action, KeyCode key) {
    if (IsMenuKey(key)) return {Outcome::MenuKey, action};
    const std::optional<InputAction> holder = HolderOf(key);
    // An action may be given the key it already has, or a hop its own arrow. With the default
    // keys, asking for W on Eat returns Taken with HopUp, and keys_ stays as it was.
    if (holder && *holder != action) return {Outcome::Taken, *holder};
    keys_[Index(action)] = key;
    return {Outcome::Bound, action};
}

void KeyBindings::Reset() {
    for (int i = 0; i < kActions; ++i)
        keys_[static_cast<size_t>(i)] = DefaultKey(static_cast<InputAction>(i));
}

bool KeyBindings::SetAll(const Keys& keys) {
    // The candidate keys go into a scratch object because HolderOf reads keys_, and the current
    // bindings must survive a refusal.
    KeyBindings set;
    set.keys_ = keys;
    for (int i = 0; i < kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        const KeyCode key = keys[Index(action)];
        if (IsMenuKey(key) || set.HolderOf(key) != action) return false;
        for (int j = i + 1; j < kActions; ++j) {
            if (keys[static_cast<size_t>(j)] == key) return false;
        }
    }
    keys_ = keys;
    return true;
}
