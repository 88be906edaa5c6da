#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Hunger;
class PlayerSquare;

// The upgrade panel of a level-up: it freezes the game until the player picks one of three
// upgrades, vitality (health), endurance (hunger) or strength (attack power). Levels gained while
// the panel is open are each chosen in turn before the game runs again.
class LevelUp : public Component {
public:
    int healthGain = 5;
    int hungerGain = 3;
    int strengthGain = 1;
    // The upgrade panel, handed over by the rig that builds it.
    Ref<GameObject> panelUpgrade;

    void Start() override;

    void ShowLevelUp();
    void GainVitality();
    void GainEndurance();
    void GainStrength();

    bool IsShown() const { return choicesOpen > 0; }
    // How often each upgrade was chosen in this run.
    int vitalityChosen = 0;
    int enduranceChosen = 0;
    int strengthChosen = 0;

private:
    void HidePanel();
    void SetPanelShown(bool shown);

    Ref<PlayerSquare> player;
    Ref<Hunger> hunger;
    int choicesOpen = 0;
};
