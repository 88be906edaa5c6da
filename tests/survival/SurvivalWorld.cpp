/*
 * Builds the player's world with its survival pieces and gathers pointers to them once, so that
 * tests can read and set them directly. The components are looked up first, because the warning,
 * experience bar and level text are reached through their fields, while the rest of the HUD is
 * found by name.
 */
#include "survival/SurvivalWorld.h"

#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"
#include "survival/HungerNotification.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"

namespace {

// Passes a missing object on as a null component, so a failed name lookup is not dereferenced
// here.
template <typename T>
T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

SurvivalWorld::SurvivalWorld(const Extra& extra) : w(extra) {
    Scene& scene = w.t.scene();
    hunger = scene.FindObjectOfType<Hunger>();
    notification = scene.FindObjectOfType<HungerNotification>();
    experience = scene.FindObjectOfType<PlayerExperience>();
    levelUp = scene.FindObjectOfType<LevelUp>();
    // Freshly constructed components supply the defaults, so these settings follow the classes
    // instead of repeating their numbers here.
    const Hunger defaultHunger;
    hunger->useTimerBased = defaultHunger.useTimerBased;
    hunger->currentTHunger = defaultHunger.currentTHunger;
    hunger->timeAddedOnEat = defaultHunger.timeAddedOnEat;
    levelUp->hungerGain = LevelUp().hungerGain;

    foodText = ComponentOf<Text>(w.FindAny("TextFood"));
    hungerBar = ComponentOf<Image>(w.FindAny("HungerBar"));
    hungerFrame = w.FindAny("HungerFrame");
    indicator = w.FindAny("TextHunger");
    warning = notification->hungerNotifcationCanvas.Get();
    experienceBar = experience->experienceBarUI.Get();
    levelText = experience->textLevel.Get();
    panelUpgrade = w.FindAny("PanelUpgrade");
    sleepPanel = ComponentOf<Image>(w.FindAny("PanelSleep"));
    sleepText = ComponentOf<Text>(w.FindAny("TextSleep"));
    w.HoldTheFog();
}

float SurvivalWorld::TimeScale() {
    return w.t.app().time().TimeScale();
}

void SurvivalWorld::SetTimeScale(float scale) {
    w.t.app().time().SetTimeScale(scale);
}

// Adds up three clips: two plays of hurt1 and one of hurt3 count as 3.
int SurvivalWorld::Hurts() {
    return Sounds("hurt1") + Sounds("hurt2") + Sounds("hurt3");
}
