/*
 * Sets up hunger, experience, levelling and rest for a run by creating their components and
 * joining them to widgets that already exist. Hunger goes on the player and the other three share
 * one PlayerProgress object. Hunger is built first because the level-up panel is built according
 * to its mode. The numbers come from the tuning, and the widgets from the two HUD structs passed
 * in.
 */
#include "scenes/game/SurvivalRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "scenes/ui/LevelUpPanelBuilder.h"
#include "scenes/ui/SleepPanelBuilder.h"
#include "survival/EatButtonFX.h"
#include "survival/Hunger.h"
#include "survival/HungerNotification.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"
#include "survival/RestRecord.h"

namespace {

Hunger& BuildHunger(PlayerSquare& player, const HudBuilder::Hud& hud, const SurvivalHudBuilder::Hud& shown,
                    const Tuning::Survival& tuning) {
    Hunger& hunger = player.gameObject().AddComponent<Hunger>();
    hunger.useTimerBased = true;
    // In timer mode the meter is held in seconds, so its start and what a meal adds are both given
    // in seconds.
    hunger.currentTHunger = tuning.hungerSeconds;
    hunger.timeAddedOnEat = tuning.mealSeconds;
    hunger.textFood = hud.food;
    hunger.imageHungerBar = shown.hungerBar;
    hunger.textHunger = shown.starving;
    // The button passes mealFood with each press, and the prompt below gets the same number;
    // change one without the other and the prompt would go by a different meal than the one eaten.
    shown.eat->Bind(hunger, &Hunger::RemoveTHunger, tuning.mealFood);
    EatButtonFX& prompt = shown.eat->gameObject().AddComponent<EatButtonFX>();
    prompt.hunger = &hunger;
    prompt.mealFood = tuning.mealFood;
    prompt.glow = shown.eatGlow;
    prompt.fullLabel = shown.eatFull;
    HungerNotification& warning = shown.warningHolder->AddComponent<HungerNotification>();
    warning.hungerNotifcationCanvas = shown.warning;
    warning.throbbing = shown.warningGroup;
    return hunger;
}

}  // namespace

SurvivalRig::Survival SurvivalRig::Build(Scene& scene, PlayerSquare& player, const HudBuilder::Hud& hud,
                                         const SurvivalHudBuilder::Hud& survivalHud,
                                         const Tuning::Survival& tuning) {
    Hunger& hunger = BuildHunger(player, hud, survivalHud, tuning);

    GameObject& progress = scene.CreateObject("PlayerProgress");
    PlayerExperience& experience = progress.AddComponent<PlayerExperience>();
    experience.experienceBarUI = survivalHud.experienceBar;
    experience.experienceBarBG = survivalHud.experienceBackground;
    experience.textLevel = survivalHud.level;
    experience.nextExp = tuning.firstLevelExperience;
    LevelUp& levelUp = progress.AddComponent<LevelUp>();
    levelUp.healthGain = tuning.vitalityGain;
    // This gain is in seconds, in keeping with the timer mode that BuildHunger switched on.
    levelUp.hungerGain = tuning.enduranceSeconds;
    levelUp.strengthGain = tuning.strengthGain;
    // The panel is given levelUp itself, so the gains are set before it is built. The last
    // argument tells it which hunger mode is in use.
    levelUp.panelUpgrade = &LevelUpPanelBuilder::Build(scene, hud, levelUp, hunger.useTimerBased);
    RestRecord& rests = progress.AddComponent<RestRecord>();

    const SleepPanelBuilder::Panel sleep = SleepPanelBuilder::Build(scene);
    rests.sleepPanel = &sleep.panel;
    rests.textSleep = &sleep.line;
    // The result holds references to components on scene objects, so it can be used only as long
    // as those objects live.
    return {hunger, experience, levelUp};
}
