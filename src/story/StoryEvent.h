#pragma once

#include <string>
#include <vector>

#include "story/ChoiceUnit.h"

// One entry of the story catalogue.
class StoryEvent {
public:
    // For the catalogue's authors only.
    std::string eventName;
    // A hand of face-down cards; otherwise a list of titled choices.
    bool isCard = false;
    // The narration; only the first line is shown.
    std::vector<std::string> dialogues;
    // Unit i belongs to card i or choice i.
    std::vector<ChoiceUnit> availableChoices;
};
