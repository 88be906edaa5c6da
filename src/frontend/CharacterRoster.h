#pragma once

#include <span>
#include <string_view>

#include "frontend/Character.h"

// Every character of the game, the free one first. The store keeps the chosen one by its place
// here, so new characters go at the end and none is ever taken out or moved.
class CharacterRoster {
public:
    static std::span<const Character> All();
    // The one everybody owns, and plays until they choose another.
    static const Character& First() { return All().front(); }
    // Null for an id the roster does not hold.
    static const Character* Find(std::string_view id);
    // The character's place in All().
    static int IndexOf(const Character& character);
};
