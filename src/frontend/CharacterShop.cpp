/*
 * Keeps the purchases in the key-value store. Wallet, Owns and Chosen work their answers out from
 * stored numbers at each call, with nothing cached. Buy and Choose check through them before
 * writing, so a refused request leaves the store as it was.
 */
#include "frontend/CharacterShop.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/Saturating.h"
#include "frontend/CharacterRoster.h"
#include "frontend/StoreKeys.h"
#include "platform/store/KeyValueStore.h"

namespace {

std::string OwnedKey(const Character& character) {
    return std::string(StoreKeys::kOwnedCharacterPrefix) + character.id;
}

}  // namespace

int CharacterShop::Spent(const KeyValueStore& store) {
    return std::max(0, store.GetInt(StoreKeys::kGoldSpent, 0));
}

int CharacterShop::Wallet(const KeyValueStore& store) {
    // With 200 banked and 40 spent, 160 is left. The subtraction is done in 64 bits so it cannot
    // overflow.
    const long long left = static_cast<long long>(store.GetInt(StoreKeys::kGold, 0)) - Spent(store);
    return std::max(0, Saturate(left));
}

bool CharacterShop::Owns(const KeyValueStore& store, const Character& character) {
    return character.price == 0 || store.GetInt(OwnedKey(character), 0) != 0;
}

CharacterShop::Outcome CharacterShop::Buy(KeyValueStore& store, const Character& character) {
    // Ownership is checked before the gold, so nobody pays twice for a character.
    if (Owns(store, character)) return Outcome::AlreadyOwned;
    if (Wallet(store) < character.price) return Outcome::TooLittleGold;
    // Buying raises the spent total and leaves kGold alone: 40 spent plus a price of 120 stores
    // 160.
    const int spent = Saturate(static_cast<long long>(Spent(store)) + character.price);
    const bool written =
        store.SetIntsTogether({{StoreKeys::kGoldSpent, spent},
                               {OwnedKey(character), 1},
                               {StoreKeys::kChosenCharacter, CharacterRoster::IndexOf(character)}});
    return written ? Outcome::Bought : Outcome::NotSaved;
}

const Character& CharacterShop::Chosen(const KeyValueStore& store) {
    const std::span<const Character> all = CharacterRoster::All();
    const int index = store.GetInt(StoreKeys::kChosenCharacter, 0);
    // A stored place outside the roster, or of a character not owned, falls back to the first,
    // which is free.
    if (index < 0 || index >= static_cast<int>(all.size()) || !Owns(store, all[index])) return all.front();
    return all[index];
}

bool CharacterShop::Choose(KeyValueStore& store, const Character& character) {
    if (!Owns(store, character)) return false;
    store.SetInt(StoreKeys::kChosenCharacter, CharacterRoster::IndexOf(character));
    return true;
}
