#pragma once

#include <string>
#include <vector>

#include "core/Types.h"
#include "enemies/EnemyStrengthStep.h"

// The game's numbers: how the strip is laid out, what its dangers do and from which row they turn
// up, and the player's survival. Read from assets/tuning.json (or the --tuning file) once per
// launch by TuningReader, which fills every field; assets/tuning.md tells what each one does.
struct Tuning {
    // A kind placed by chance once the strip reaches firstRow.
    struct Pickup {
        int firstRow = 0;
        float chance = 0.0f;
    };
    // A dangerous kind: chance.x at the start of the danger curve, chance.y at its top.
    struct Hazard {
        int firstRow = 0;
        Vec2 chance{0.0f};
    };
    struct World {
        int minWidth = 0;
        int maxWidth = 0;
        float objectsIntensity = 0.0f;
        Hazard holes;
        Pickup berryBushes;
        Pickup ketupats;
        Pickup coins;
        int restInterval = 0;
    };
    struct Shot {
        int damage = 0;
        float reach = 0.0f;
        float waitTime = 0.0f;
    };
    struct EnemyKind {
        Hazard placing;
        int health = 0;
        int attackPower = 0;
        float waitTime = 0.0f;
        float chaseDistance = 0.0f;
        int experience = 0;
    };
    struct Enemies {
        EnemyKind beetle;
        EnemyKind spitter;
        Shot spit;
        EnemyKind brute;
        // Tried from the far row down: the first the run has passed applies.
        std::vector<EnemyStrengthStep> strengthByRow;
    };
    struct Trap {
        Hazard placing;
        int damage = 0;
    };
    struct Traps {
        Trap spikes;
        Trap arrowTowers;
        float volleySeconds = 0.0f;
        Trap flameThrowers;
    };
    struct Survival {
        int startingHealth = 0;
        float hungerSeconds = 0.0f;
        float mealSeconds = 0.0f;
        int mealFood = 0;
        int firstLevelExperience = 0;
        int vitalityGain = 0;
        int enduranceSeconds = 0;
        int strengthGain = 0;
    };

    // The file the numbers came from, as the run report names it.
    std::string file;
    World world;
    Enemies enemies;
    Traps traps;
    Survival survival;
};
