#pragma once

#include <functional>

#include "core/Types.h"
#include "enemies/ExperienceReceiver.h"
#include "player/PlayerWorld.h"

class Enemy;
class EnemyManager;
class GameObject;
class Scene;

// Takes the experience enemies leave, in place of the survival code's receiver.
class ExperienceTally : public ExperienceReceiver {
public:
    int total = 0;
    void AddExperience(int p_exp) override { total += p_exp; }
};

// The player's world (see PlayerWorld) with enemies built as the game builds them: a solid box
// tagged "Enemy" on a kinematic body (so fire and arrows reach it), a model child that turns and
// strikes, a death effect named "DeathFX" and, for ranged ones, shots named "Shot" that end in
// "ShotFX". The player's object carries an experience tally.
class EnemyWorld {
public:
    using Extra = std::function<void(Scene&)>;
    explicit EnemyWorld(const Extra& extra = {}, const Extra& first = {});

    // Set while w builds its scene, so declared first.
    ExperienceTally* experience = nullptr;
    PlayerWorld w;

    // An enemy resting for `rest` seconds before its first decision.
    static Enemy& Spawn(Scene& scene, const Vec3& cell, float rest = 0.0f);
    static Enemy& SpawnRanged(Scene& scene, const Vec3& cell, float chaseDistance, float range);

    EnemyManager& registry();
    // Live objects of that name.
    int Count(const char* name);
};
