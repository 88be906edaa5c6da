#pragma once

#include <optional>
#include <string_view>

// The buttons of a gamepad the game reads, named by where they sit so every make of pad agrees:
// the d-pad (which the left stick also pushes), the four face buttons, Start and Back.
enum class PadButton { Up, Down, Left, Right, South, East, West, North, Start, Back, Count };

// "up", "south", "start", ...: the names input scripts give the buttons.
std::string_view PadButtonName(PadButton button);
std::optional<PadButton> ParsePadButton(std::string_view name);
