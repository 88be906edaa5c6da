#pragma once

#include "scenes/Tuning.h"
#include "scenes/ui/HudBuilder.h"
#include "scenes/ui/SurvivalHudBuilder.h"

class Hunger;
class LevelUp;
class PlayerExperience;
class PlayerSquare;
class Scene;

// Survival on the player's run: Hunger on the player in the timer mode, its Eat button eating one
// food unit, the hunger warning, experience with the level-up panel, and the sleep panel that rest
// points fade to. Build it after the player, with the survival HUD built before the panels.
class SurvivalRig {
public:
    struct Survival {
        Hunger& hunger;
        PlayerExperience& experience;
        LevelUp& levelUp;
    };

    // The meter's seconds, a meal, the first level's experience and the upgrades' gains come from
    // the tuning.
    static Survival Build(Scene& scene, PlayerSquare& player, const HudBuilder::Hud& hud,
                          const SurvivalHudBuilder::Hud& survivalHud, const Tuning::Survival& tuning);
};
