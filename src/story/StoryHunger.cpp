#include "story/StoryHunger.h"

// The hunger meter has not joined the game scene yet, so no scene has one to change.
bool StoryHunger::AddFood(Scene& /*scene*/, int /*p_food*/) {
    return false;
}

bool StoryHunger::FillToFull(Scene& /*scene*/) {
    return false;
}
