/*
 * Maps the browser's two names for a key press to one KeyCode. Translate tries the typed
 * character, then the key's name, then its place on the keyboard, and the first match wins. The
 * helpers return nullopt for what they do not know, which passes the question on to the next step.
 */
#include "web/WebKeys.h"

#include <array>
#include <utility>

namespace {

// Needs the letters, the digits and F1 to F12 each to be consecutive in KeyCode.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

std::optional<KeyCode> FromCharacter(char c) {
    if (c >= 'a' && c <= 'z') return Offset(KeyCode::A, c - 'a');
    if (c >= 'A' && c <= 'Z') return Offset(KeyCode::A, c - 'A');
    if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
    return std::nullopt;
}

std::optional<KeyCode> FromFunctionKey(std::string_view name) {
    // One or two digits must follow the F: "F5" gives 5 and so F1 + 4, while "F13" passes here and
    // fails the range test below.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return std::nullopt;
    int number = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > 12) return std::nullopt;
    return Offset(KeyCode::F1, number - 1);
}

std::optional<KeyCode> FromName(std::string_view name) {
    // Holds both `key` names (" ", "Shift") and `code` names ("Space", "ShiftLeft"), because
    // Translate looks up both kinds here.
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 14> kNamed = {{
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {" ", KeyCode::Space},
        {"Space", KeyCode::Space},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Shift", KeyCode::Shift},
        {"ShiftLeft", KeyCode::Shift},
        {"ShiftRight", KeyCode::Shift},
    }};
    for (const auto& [known, keyCode] : kNamed) {
        if (name == known) return keyCode;
    }
    return FromFunctionKey(name);
}

// "KeyW" and "Digit1": the key's place on a US keyboard.
std::optional<KeyCode> FromPlace(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key")) return FromCharacter(code[3]);
    if (code.size() == 6 && code.starts_with("Digit")) return FromCharacter(code[5]);
    return FromName(code);
}

}  // namespace

std::optional<KeyCode> WebKeys::Translate(std::string_view code, std::string_view key) {
    // The size is in UTF-8 bytes, so a Cyrillic letter has two and falls through to its place.
    // Shift+1 on a US keyboard types "!", matches no name and becomes Alpha1 through "Digit1".
    if (key.size() == 1) {
        if (std::optional<KeyCode> typed = FromCharacter(key[0])) return typed;
    }
    if (std::optional<KeyCode> named = FromName(key)) return named;
    return FromPlace(code);
}
