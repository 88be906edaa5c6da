#pragma once

#include <string>

#include "core/Types.h"
#include "platform/object/Template.h"

// One kind of enemy that may be placed on a new row.
class TileEnemyData {
public:
    // A label for the scene's editor; placement does not use it.
    std::string Key;
    Template Prefab;
    int MinimumZ = 0;
    // Chance at danger level 0 (x) and 1 (y).
    Vec2 SpawnChanceRange{0.2f, 1.0f};
};
