#pragma once

#include "platform/object/Template.h"

class TemplateRegistry;

// The strip's templates, built from boxes and simple meshes. Each object's origin is the centre
// of the tile's top face, so whatever stands on a tile is placed at the tile's own position.
class WorldTemplates {
public:
    static constexpr const char* kTile = "Tile";
    static constexpr const char* kGrass = "Grass";
    static constexpr const char* kLeaves = "Leaves";
    static constexpr const char* kSpire = "Spire";
    static constexpr const char* kHole = "Hole";
    // The starting area's paving slab.
    static constexpr const char* kPaving = "Paving";

    // Registers every template below, and the paving, under the names above.
    static void Register(TemplateRegistry& registry);

    // A ground block: an earthy body under a grassy top. The top, with the soil just under it, is
    // the tile's visible surface and carries the solid "Ground" collider whose top face the ground
    // probe finds.
    static Template GroundTile();
    // Two or three tufts of grass in two greens.
    static Template Grass();
    // A scatter of fallen leaves in autumn colours.
    static Template Leaves();
    // A tall grey stone pillar with a cap, rising far above the row it flanks.
    static Template Spire();
    // The lining of an open shaft, darkening to a black floor; with the tile's surface (its top and
    // the soil under it) hidden, nothing solid is left under the cell.
    static Template Hole();
};
