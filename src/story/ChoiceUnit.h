#pragma once

#include <string>
#include <vector>

#include "story/StoryEffect.h"

// One card or one choice of a story event.
class ChoiceUnit {
public:
    // The label of a choice.
    std::string choiceTitle;
    // The face of a card: one of CardFace's drawn faces, by name.
    std::string choiceImage;
    // Run in order when the unit is picked; may be empty.
    std::vector<StoryEffect> choiceEffect;
    // Told in the text box when the unit is picked.
    std::string choiceEffectMessage;
};
