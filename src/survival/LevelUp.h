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
    // Settings, from the scene.
    // What each upgrade adds: health and its maximum, the hunger capacity, the attack power.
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
    int VitalityChosen() const { return vitalityChosen; }
    int EnduranceChosen() const { return enduranceChosen; }
    int StrengthChosen() const { return strengthChosen; }

private:
    void HidePanel();
    void SetPanelShown(bool shown);

    // Found at setup, and the run state, under the names the panel's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    Ref<PlayerSquare> player;
    Ref<Hunger> hunger;
    // Level-ups still waiting for their choice.
    int choicesOpen = 0;
    int vitalityChosen = 0;
    int enduranceChosen = 0;
    int strengthChosen = 0;
    // NOLINTEND(readability-identifier-naming)
};
