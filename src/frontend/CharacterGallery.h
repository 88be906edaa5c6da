#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ChosenFigure;
class Image;
class Text;
struct Character;

// The menu's gallery of characters: a card for each, showing what it costs, or that it is owned or
// chosen, and the wallet. A card picked buys its character when the wallet holds the price, or
// chooses it when it is owned; the next run plays the chosen one.
class CharacterGallery : public Component {
public:
    // One per character, in the roster's order.
    struct Card {
        Ref<Text> status;
        // Lit around the chosen character's card.
        Ref<Image> outline;
    };
    std::vector<Card> cards;
    Ref<Text> wallet;
    // What the last pick did.
    Ref<Text> message;
    // Where the title screen shows the chosen character; none is fine.
    Ref<ChosenFigure> figure;

    // Shows the store's state afresh each time the gallery opens.
    void OnEnable() override;

    // Bound to the cards.
    void Pick(int index);

    static constexpr const char* kChosen = "Chosen";
    static constexpr const char* kOwned = "Owned";

private:
    void Refresh();
    std::string Bought(const Character& character) const;
    std::string Refused(const Character& character) const;
};
