/*
 * Translates between the live key bindings and one stored int per action. Load first builds a
 * complete set, filling gaps with defaults, and offers it whole; if that is refused, it tries the
 * keys one at a time over the defaults. Save gathers all the keys and hands them over in a single
 * call.
 */
#include "frontend/KeyBindingStore.h"

#include "frontend/StoreKeys.h"
#include "platform/input/KeyBindings.h"
#include "platform/store/KeyValueStore.h"

const char* KeyBindingStore::StoreKeyOf(InputAction action) {
    switch (action) {
        case InputAction::HopUp:
            return StoreKeys::kKeyHopUp;
        case InputAction::HopDown:
            return StoreKeys::kKeyHopDown;
        case InputAction::HopLeft:
            return StoreKeys::kKeyHopLeft;
        case InputAction::HopRight:
            return StoreKeys::kKeyHopRight;
        case InputAction::Eat:
            return StoreKeys::kKeyEat;
        case InputAction::Pause:
        case InputAction::Count:
            break;
    }
    return StoreKeys::kKeyPause;
}

void KeyBindingStore::Load(const KeyValueStore& store, KeyBindings& bindings) {
    KeyBindings::Keys keys{};
    for (int i = 0; i < KeyBindings::kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        // -1 is no key's number, so an absent entry fails the range check just as a damaged one
        // does.
        const int stored = store.GetInt(StoreKeyOf(action), -1);
        const bool known = stored >= 0 && stored < static_cast<int>(KeyCode::Count);
        keys[static_cast<size_t>(i)] = known ? static_cast<KeyCode>(stored) : KeyBindings::DefaultKey(action);
    }
    // Offered whole so that swapped keys load: one at a time, the first would be refused while the
    // other action still holds it.
    if (bindings.SetAll(keys)) return;
    // A set that clashes (the file edited by hand) keeps what of it fits the defaults.
    bindings.Reset();
    // The results are not looked at: an action whose stored key is refused stays on the key it
    // has.
    for (int i = 0; i < KeyBindings::kActions; ++i)
        bindings.Rebind(static_cast<InputAction>(i), keys[static_cast<size_t>(i)]);
}

// In one write, so a swap of two keys is never kept half done.
void KeyBindingStore::Save(KeyValueStore& store, const KeyBindings& bindings) {
    KeyValueStore::IntValues keys;
    for (int i = 0; i < KeyBindings::kActions; ++i) {
        const auto action = static_cast<InputAction>(i);
        keys.emplace_back(StoreKeyOf(action), static_cast<int>(bindings.KeyOf(action)));
    }
    store.SetIntsTogether(keys);
}
