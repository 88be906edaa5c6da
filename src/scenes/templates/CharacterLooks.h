#pragma once

#include <string_view>

#include "scenes/templates/CharacterLook.h"

// The look of every character of the roster, by its id.
class CharacterLooks {
public:
    // The traveller's for an id the roster does not hold.
    static const CharacterLook& Of(std::string_view id);
};
