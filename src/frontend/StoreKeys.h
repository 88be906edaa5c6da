#pragma once

// The keys the game keeps its values under in the key-value store. Players' settings files hold
// them, so a renamed key loses what was saved under the old one.
struct StoreKeys {
    // The banked gold of all finished runs, an int.
    static constexpr const char* kGold = "gold";
    // The volume in decibels, a float: the mixer parameter's own name.
    static constexpr const char* kVolume = "MyExposedParam";
    // The index of the graphics quality level, an int.
    static constexpr const char* kQuality = "QualitySetting";
    // Switches, ints: off (0) unless stored as 1.
    static constexpr const char* kEagerInput = "EagerInput";
    static constexpr const char* kOpeningOncePerLaunch = "OpeningOncePerLaunch";
    // Comfort, ints: reduced motion off (0) or on (1); the palette standard (0) or colour-blind
    // friendly (1); the text size normal (0) or large (1).
    static constexpr const char* kReducedMotion = "ReducedMotion";
    static constexpr const char* kPalette = "Palette";
    static constexpr const char* kTextSize = "TextSize";
    // Gold spent on characters, an int: the wallet is the banked gold less this.
    static constexpr const char* kGoldSpent = "GoldSpent";
    // Followed by a character's id: 1 once it is bought, an int.
    static constexpr const char* kOwnedCharacterPrefix = "CharacterOwned.";
    // The place of the character the next run plays in the roster, an int.
    static constexpr const char* kChosenCharacter = "CharacterChosen";
    // The player's own keys, ints: a key's number in the engine's list of keys (absent: the
    // default key). One per action that can be rebound.
    static constexpr const char* kKeyHopUp = "KeyHopUp";
    static constexpr const char* kKeyHopDown = "KeyHopDown";
    static constexpr const char* kKeyHopLeft = "KeyHopLeft";
    static constexpr const char* kKeyHopRight = "KeyHopRight";
    static constexpr const char* kKeyEat = "KeyEat";
    static constexpr const char* kKeyPause = "KeyPause";
};
