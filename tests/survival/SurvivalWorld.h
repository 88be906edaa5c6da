#pragma once

#include <functional>

#include "core/Types.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerWorld.h"

class Hunger;
class HungerNotification;
class Image;
class LevelUp;
class PlayerExperience;
class Text;

// The player's world of PlayerWorld with the game's own survival pieces and HUD, and handles on
// them: Hunger on the player with its food text, its bar inside its frame, the starvation
// indicator and the hunger warning; the experience bar and level text with PlayerExperience and
// LevelUp and their upgrade panel; the sleep panel under "Canvas". Hunger and LevelUp are given
// back their components' own settings (the count mode; 20 s and meals of 30 s in the timer mode,
// an endurance gain of 3), which the tests are written against. The fog is held back and nothing
// has started yet: settings made right after construction apply from the start.
class SurvivalWorld {
public:
    // Runs while the scene is built: the place to add pickups whose settings must be in place
    // when they wake.
    using Extra = std::function<void(Scene&)>;
    explicit SurvivalWorld(const Extra& extra = {});

    PlayerWorld w;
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

    PlayerSquare& player() { return *w.player; }
    float TimeScale();
    void SetTimeScale(float scale);
    int Sounds(const char* clip) { return w.audio().CountOf(clip); }
    int Hurts();
};
