#pragma once

#include <array>
#include <optional>

#include "platform/input/InputAction.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PadButton.h"

// Which key works each action. Every action has one key the player may change; the four hops also
// keep the arrow keys, and every action keeps its pad button, whatever the keys are.
class KeyBindings {
public:
    static constexpr int kActions = static_cast<int>(InputAction::Count);

    enum class Outcome {
        Bound,
        // The key already works another action, named in `holder`.
        Taken,
        // Tab and Enter move through the menus and can work no action.
        MenuKey,
    };
    struct Result {
        Outcome outcome = Outcome::Bound;
        InputAction holder = InputAction::HopUp;
    };

    KeyBindings() { Reset(); }

    static KeyCode DefaultKey(InputAction action);
    static std::optional<KeyCode> ArrowOf(InputAction action);
    static PadButton PadButtonOf(InputAction action);
    static bool IsMenuKey(KeyCode key) { return key == KeyCode::Tab || key == KeyCode::Return; }

    KeyCode KeyOf(InputAction action) const { return keys_[Index(action)]; }
    // The action the key already works, by its own key or as a hop's arrow.
    std::optional<InputAction> HolderOf(KeyCode key) const;
    // Refused, with the reason, when the key is a menu key or works another action.
    Result Rebind(InputAction action, KeyCode key);
    void Reset();
    using Keys = std::array<KeyCode, kActions>;
    // Takes a whole set of keys at once (a swap of two keys cannot be made one key at a time);
    // false, changing nothing, when a key is a menu key or works two actions.
    bool SetAll(const Keys& keys);

private:
    static size_t Index(InputAction action) { return static_cast<size_t>(action); }

    Keys keys_{};
};
