/*
 * Stops game time behind an upgrade panel, applies the picked upgrade and resumes when no choice
 * is left. Each ShowLevelUp adds one to choicesOpen and each Gain method takes one off through
 * HidePanel.
 */
#include "survival/LevelUp.h"

#include "core/Saturating.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"

void LevelUp::Start() {
    if (!panelUpgrade) panelUpgrade = scene().Find(kPanelName);
    SetPanelShown(false);
    player = scene().FindObjectOfType<PlayerSquare>();
    hunger = scene().FindObjectOfType<Hunger>();
}

void LevelUp::ShowLevelUp() {
    ++choicesOpen;
    time().SetTimeScale(0.0f);
    SetPanelShown(true);
}

void LevelUp::GainVitality() {
    if (player) player->IncreaseHealth(healthGain);
    ++vitalityChosen;
    HidePanel();
}

void LevelUp::GainEndurance() {
    if (hunger) hunger->IncreaseHunger(hungerGain);
    ++enduranceChosen;
    HidePanel();
}

void LevelUp::GainStrength() {
    if (player) player->attackPower = SaturatingAdd(player->attackPower, strengthGain);
    ++strengthChosen;
    HidePanel();
}

// Whatever froze the game, the last choice lets it run again.
void LevelUp::HidePanel() {
    // With two level-ups waiting, the first pick goes from 2 to 1 and returns with the panel up
    // and time still at 0. The test keeps a stray pick from making the count negative.
    if (choicesOpen > 0) --choicesOpen;
    if (choicesOpen > 0) return;
    time().SetTimeScale(1.0f);
    SetPanelShown(false);
}

void LevelUp::SetPanelShown(bool shown) {
    if (panelUpgrade) panelUpgrade->SetActive(shown);
}
