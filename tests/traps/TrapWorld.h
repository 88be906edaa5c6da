#pragma once

#include "core/Types.h"

class Arrow;
class ArrowTower;
class FlameThrower;
class GameObject;
class Scene;
class SpikeTrap;

// Traps built in miniature for tests: a spike trap with its spike child, an arrow tower whose
// arrows rest at local z 0 and puff "Puff" objects, a flame thrower whose rotater carries a
// "Fire" trigger one cell ahead of it.
class TrapWorld {
public:
    static SpikeTrap& Spikes(Scene& scene, const Vec3& cell, const Vec3& spikeRest = Vec3(0.0f));
    // One arrow (arrow2 left empty) flying along the tower's local z.
    static ArrowTower& Tower(Scene& scene, const Vec3& cell, float yaw = 0.0f);
    // The game's own tower template, turned to shoot along the world's x axis.
    static ArrowTower& GameTower(Scene& scene, const Vec3& cell);
    static FlameThrower& Flame(Scene& scene, const Vec3& cell, float yaw = 0.0f);
    static int Puffs(Scene& scene);
};
