#include "web/WebKeys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    std::string code;
    std::string key;
    std::optional<KeyCode> expected;
};

class WebKeysTranslate : public testing::TestWithParam<KeyCase> {};

TEST_P(WebKeysTranslate, AsTheDesktopDoes) {
    EXPECT_EQ(WebKeys::Translate(GetParam().code, GetParam().key), GetParam().expected)
        << GetParam().code << " / " << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WebKeysTranslate,
    testing::Values(
        // Letters and digits by the character typed, whatever the key's place.
        KeyCase{"KeyW", "w", KeyCode::W}, KeyCase{"KeyW", "W", KeyCode::W}, KeyCase{"KeyQ", "a", KeyCode::A},
        KeyCase{"Digit3", "3", KeyCode::Alpha3},
        // By the key's place when it types none of them.
        KeyCase{"KeyD", "\xd0\xb2", KeyCode::D}, KeyCase{"Digit1", "!", KeyCode::Alpha1},
        KeyCase{"ArrowUp", "ArrowUp", KeyCode::UpArrow},
        KeyCase{"ArrowLeft", "ArrowLeft", KeyCode::LeftArrow}, KeyCase{"Space", " ", KeyCode::Space},
        KeyCase{"NumpadEnter", "Enter", KeyCode::Return}, KeyCase{"Escape", "Escape", KeyCode::Escape},
        KeyCase{"Backspace", "Backspace", KeyCode::Backspace}, KeyCase{"Tab", "Tab", KeyCode::Tab},
        KeyCase{"F1", "F1", KeyCode::F1}, KeyCase{"F12", "F12", KeyCode::F12},
        // Either shift key, which turns Tab back.
        KeyCase{"ShiftLeft", "Shift", KeyCode::Shift}, KeyCase{"ShiftRight", "Shift", KeyCode::Shift},
        // Keys the game has no use for.
        KeyCase{"F13", "F13", std::nullopt}, KeyCase{"ControlLeft", "Control", std::nullopt},
        KeyCase{"Minus", "-", std::nullopt}, KeyCase{"", "", std::nullopt}));

}  // namespace
