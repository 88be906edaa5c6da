#pragma once

#include <functional>

#include "core/Types.h"
#include "player/PlayerWorld.h"

class Enemy;
class EnemyManager;
class GameObject;
class PlayerExperience;
class Scene;

// The player's world (see PlayerWorld) with enemies built as the game builds them: a solid box
// tagged "Enemy" on a kinematic body (so fire and arrows reach it), a model child that turns and
// strikes, a death effect named "DeathFX" and, for ranged ones, shots named "Shot" that end in
// "ShotFX". Each enemy leaves 3 experience, short of a level, so no level-up panel stops the game.
class EnemyWorld {
public:
    using Extra = std::function<void(Scene&)>;
    explicit EnemyWorld(const Extra& extra = {}, const Extra& first = {});

    PlayerWorld w;
    PlayerExperience* experience = nullptr;

    static constexpr int kExperience = 3;

    // An enemy resting for `rest` seconds before its first decision.
    static Enemy& Spawn(Scene& scene, const Vec3& cell, float rest = 0.0f);
    static Enemy& SpawnRanged(Scene& scene, const Vec3& cell, float chaseDistance, float range);

    EnemyManager& registry();
    // Live objects of that name.
    int Count(const char* name);
};
