#pragma once

#include <string_view>

#include "platform/input/InputAction.h"

class KeyBindings;
class KeyValueStore;

// Keeps the player's keys in the key-value store, one int per action, like the volume.
class KeyBindingStore {
public:
    static const char* StoreKeyOf(InputAction action);
    // An action with no stored key, or a stored number that is no key, takes its default key; a
    // stored set that clashes keeps the stored keys that fit beside the defaults.
    static void Load(const KeyValueStore& store, KeyBindings& bindings);
    static void Save(KeyValueStore& store, const KeyBindings& bindings);
};
