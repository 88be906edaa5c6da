/*
 * Converts pad buttons to script names and back through one table indexed by the enum's value, so
 * its order must match PadButton.
 */
#include "platform/input/PadButton.h"

#include <array>

namespace {

constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kNames = {
    "up", "down", "left", "right", "south", "east", "west", "north", "start", "back"};

}  // namespace

std::string_view PadButtonName(PadButton button) {
    const size_t index = static_cast<size_t>(button);
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

// Case matters here, unlike in ParseKeyCode: "South" gives nullopt.
std::optional<PadButton> ParsePadButton(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<PadButton>(i);
    }
    return std::nullopt;
}
