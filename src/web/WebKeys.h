#pragma once

#include <optional>
#include <string_view>

#include "platform/input/KeyCode.h"

// The browser's names of a key press as the engine's key. Letters and digits go by the
// character the key types (`key`), as the desktop goes by the keyboard layout's symbol, and by
// the key's place (`code`) when it types none of them (another alphabet, Shift held over a digit).
class WebKeys {
public:
    static std::optional<KeyCode> Translate(std::string_view code, std::string_view key);
};
