#pragma once

#include "platform/object/Template.h"

class TemplateRegistry;

// The hexagonal prototypes' ground: flat-topped cells whose corners point along x, so columns
// 1.5 apart and cells 1.732 apart along z tile the plane. Each origin is the centre of the
// cell's top face.
class HexTemplates {
public:
    static constexpr const char* kTile = "TileHex";
    static constexpr const char* kRock = "RockHex";

    static void Register(TemplateRegistry& registry);

    // A grassy hexagonal top on an earthy column, carrying the solid "Ground" collider.
    static Template Tile();
    // A boulder filling a cell: solid, but no ground to stand on.
    static Template Rock();
};
