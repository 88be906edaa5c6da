#pragma once

#include <string>

#include "core/Types.h"
#include "platform/object/Template.h"

// One kind of object that may stand on a new row's tile: a trap, a pickup, a hole...
class TileFeatureData {
public:
    // The key of the hole kind: the one key that means something to the generator, which hides the
    // tile a hole stands on.
    static constexpr const char* kHoleKey = "HOLE";

    // Pool key of the kind; kHoleKey marks holes.
    std::string Key;
    Template Prefab;
    // Pooled kinds get one copy per row at start and go back to the pool with their row;
    // the others are created on placement and destroyed with their row.
    bool RequiresPooling = true;
    int MinimumZ = 0;
    // Placed only where the row behind has no feature within one tile sideways.
    bool RequiresClearance = true;
    bool SpawnsByInterval = false;
    bool IsDangerous = false;
    // Chance of a plain kind, scaled by the generator's objects intensity.
    float SpawnChance = 0.2f;
    // Chance of a dangerous kind at danger level 0 (x) and 1 (y).
    Vec2 SpawnChanceRange{0.2f, 1.0f};
    int SpawnInterval = 10;

    // Which settings apply: SpawnChance only when the first is false, SpawnChanceRange only
    // when the second is false.
    bool SpawnsByIntervalOrIsDangerous() const { return SpawnsByInterval || IsDangerous; }
    bool SpawnsByIntervalOrNotIsDangerous() const { return SpawnsByInterval || !IsDangerous; }
};
