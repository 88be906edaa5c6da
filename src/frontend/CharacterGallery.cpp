/*
 * Runs the character cards of the menu. A pick goes to CharacterShop, which chooses or buys and
 * writes the store; the gallery then words the outcome, plays a sound and redraws. What it shows
 * is read back from the store each time, so cards, wallet and figure follow what was really saved.
 */
#include "frontend/CharacterGallery.h"

#include <span>

#include "core/Color.h"
#include "frontend/AudioManager.h"
#include "frontend/CharacterRoster.h"
#include "frontend/CharacterShop.h"
#include "frontend/ChosenFigure.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color kGold = Color::FromBytes(255, 206, 84);
// A price the wallet cannot pay yet.
constexpr Color kOutOfReach = Color::FromBytes(168, 150, 150);

}  // namespace

void CharacterGallery::OnEnable() {
    Refresh();
}

void CharacterGallery::Pick(int index) {
    const std::span<const Character> all = CharacterRoster::All();
    // The index is a card's place, which must match the roster's order; one outside the roster
    // does nothing.
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    const Character& character = all[static_cast<size_t>(index)];
    KeyValueStore& store = app().store();
    AudioManager* audio = AudioManager::Instance.Get();
    std::string said;
    // Choosing comes first and fails only for a character not owned, so Buy is reached just for
    // those and its AlreadyOwned outcome does not turn up below.
    if (CharacterShop::Choose(store, character)) {
        said = std::string("The ") + character.name + " travels with you.";
    } else if (const CharacterShop::Outcome outcome = CharacterShop::Buy(store, character);
               outcome == CharacterShop::Outcome::Bought) {
        said = Bought(character);
        if (audio) audio->PlayCoinSound();
    } else {
        said = outcome == CharacterShop::Outcome::TooLittleGold
                   ? Refused(character)
                   : "The purchase could not be saved, so nothing was spent.";
        if (audio) audio->PlayFullSound();
    }
    if (message) message->text = said;
    // Asks the shop rather than using the picked character: after a refusal the figure stays the
    // one chosen before.
    if (figure) figure->Show(CharacterRoster::IndexOf(CharacterShop::Chosen(store)));
    Refresh();
}

std::string CharacterGallery::Bought(const Character& character) const {
    return std::string("You bought the ") + character.name + " for " + std::to_string(character.price) +
           " gold.";
}

std::string CharacterGallery::Refused(const Character& character) const {
    return std::string("The ") + character.name + " costs " + std::to_string(character.price) +
           " gold; you have " + std::to_string(CharacterShop::Wallet(app().store())) + ".";
}

void CharacterGallery::Refresh() {
    const KeyValueStore& store = app().store();
    const int left = CharacterShop::Wallet(store);
    const Character& chosen = CharacterShop::Chosen(store);
    const std::span<const Character> all = CharacterRoster::All();
    // Stops at the shorter of the two lists, so spare cards keep their content.
    for (size_t i = 0; i < cards.size() && i < all.size(); ++i) {
        const Character& character = all[i];
        // Comparing addresses works because Chosen and All both refer to the roster's own array.
        const bool isChosen = &character == &chosen;
        const bool owned = CharacterShop::Owns(store, character);
        if (cards[i].outline) cards[i].outline->SetEnabled(isChosen);
        if (!cards[i].status) continue;
        Text& status = *cards[i].status;
        status.text = isChosen ? kChosen : owned ? kOwned : std::to_string(character.price) + " gold";
        // Gold marks the chosen character and those within reach. With 80 in the wallet, an
        // unowned Frog at 75 is gold and a Penguin at 120 is kOutOfReach; owned but not chosen is
        // white.
        status.color = isChosen || (!owned && left >= character.price) ? kGold
                       : owned                                         ? Color::White()
                                                                       : kOutOfReach;
    }
    if (wallet) wallet->text = "Wallet: " + std::to_string(left) + " gold";
}
