/*
 * Holds the fixed table of characters and finds entries by id or by place; callers get references
 * into this one table, never copies.
 */
#include "frontend/CharacterRoster.h"

namespace {

constexpr Character kCharacters[] = {
    {"Wanderer", "Wanderer", 0, "PlayerModel", "PlayerDeath", "walk"},
    {"Fox", "Fox", 40, "FoxModel", "FoxDeath", "hopFox"},
    {"Frog", "Frog", 75, "FrogModel", "FrogDeath", "hopFrog"},
    {"Penguin", "Penguin", 120, "PenguinModel", "PenguinDeath", "hopPenguin"},
    {"Knight", "Knight", 180, "KnightModel", "KnightDeath", "hopKnight"},
    {"Robot", "Robot", 250, "RobotModel", "RobotDeath", "hopRobot"},
    {"Wizard", "Wizard", 350, "WizardModel", "WizardDeath", "hopWizard"},
};

}  // namespace

std::span<const Character> CharacterRoster::All() {
    return kCharacters;
}

const Character* CharacterRoster::Find(std::string_view id) {
    for (const Character& character : kCharacters) {
        // Compares the text, not the pointers, and case counts.
        if (id == character.id) return &character;
    }
    return nullptr;
}

int CharacterRoster::IndexOf(const Character& character) {
    // Pointer subtraction, so the character must be an element of kCharacters; a copy would give a
    // meaningless index.
    return static_cast<int>(&character - kCharacters);
}
