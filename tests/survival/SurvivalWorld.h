#pragma once

#include <functional>

#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerWorld.h"

class BerryBush;
class Hunger;
class HungerNotification;
class Image;
class LevelUp;
class PlayerExperience;
class Text;

// The player's world of PlayerWorld with the survival pieces added: Hunger on the player, its
// food text, its bar inside a frame, the starvation indicator and the hunger warning; the
// experience bar and level text with PlayerExperience and LevelUp and an upgrade panel; and the
// sleep panel "PanelSleep" under "Canvas". The fog is held back and nothing has started yet:
// settings made right after construction apply from the start.
class SurvivalWorld {
public:
    // Runs while the scene is built, after the survival pieces: the place to add pickups whose
    // settings must be in place when they wake.
    using Extra = std::function<void(Scene&)>;
    explicit SurvivalWorld(const Extra& extra = {});

    // Filled while w builds the scene, so declared before it.
    Hunger* hunger = nullptr;
    HungerNotification* notification = nullptr;
    PlayerExperience* experience = nullptr;
    LevelUp* levelUp = nullptr;
    Text* foodText = nullptr;
    Image* hungerBar = nullptr;
    GameObject* hungerFrame = nullptr;
    GameObject* indicator = nullptr;
    GameObject* warning = nullptr;
    Image* experienceBar = nullptr;
    Text* levelText = nullptr;
    GameObject* panelUpgrade = nullptr;
    Image* sleepPanel = nullptr;
    Text* sleepText = nullptr;
    PlayerWorld w;

    PlayerSquare& player() { return *w.player; }
    float TimeScale();
    void SetTimeScale(float scale);
    int Sounds(const char* clip) { return w.audio().CountOf(clip); }
    int Hurts();
};
