#pragma once

#include "frontend/Character.h"

class KeyValueStore;

// Spending banked gold on characters. The stored gold stays the total ever banked; what was spent
// and what was bought have keys of their own, and the wallet is the difference. A purchase writes
// the gold spent and the character owned (and chosen) in one write, whole or not at all.
class CharacterShop {
public:
    enum class Outcome { Bought, AlreadyOwned, TooLittleGold, NotSaved };

    // Banked gold not yet spent; never below 0.
    static int Wallet(const KeyValueStore& store);
    static int Spent(const KeyValueStore& store);
    static bool Owns(const KeyValueStore& store, const Character& character);
    // Buys and chooses the character when the wallet holds its price; writes nothing otherwise.
    static Outcome Buy(KeyValueStore& store, const Character& character);
    // The character the next run plays: the one chosen last, while it is owned, else the first.
    static const Character& Chosen(const KeyValueStore& store);
    // False, choosing nothing, for a character not owned.
    static bool Choose(KeyValueStore& store, const Character& character);
};
