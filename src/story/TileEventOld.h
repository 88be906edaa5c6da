#pragma once

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "story/ChoiceUnit.h"

class BoxCollider;
class TileEventUIHandler;

// The first, trigger-based event tile: the player touching its trigger always opens catalogue
// event 0, on every entry. Scenes may still hold one; the strip never makes it.
class TileEventOld : public Component {
public:
    using ChoiceSystem = ChoiceUnit;

    bool isCard = false;
    std::vector<std::string> dialogues;
    std::vector<ChoiceSystem> availableChoices;
    Ref<TileEventUIHandler> myTileEventUIHandler;
    std::string choiceTechnicalMessage;
    Ref<BoxCollider> myBoxCollider;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // The presentation runs on this tile's object, so it stops if the tile goes. The effect
    // summary is not emptied first and the tile stays on.
    void SetUpTileEventUI();
    void ChoiceTest(const std::string& debugEffect);
    // Only tells of the damage; the player's health is left alone.
    void DecreasePlayerHealth(int damage);
};
