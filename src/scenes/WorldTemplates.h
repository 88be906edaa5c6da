#pragma once

#include "platform/object/Template.h"

// The strip's templates, built from boxes and simple meshes. Each object's origin is the centre
// of the tile's top face, so whatever stands on a tile is placed at the tile's own position.
class WorldTemplates {
public:
    // A ground block: an earthy body under a grassy top. The top is the tile's visible surface
    // and carries the solid "Ground" collider whose top face the ground probe finds.
    static Template GroundTile();
    // Two or three tufts of grass in two greens.
    static Template Grass();
    // A scatter of fallen leaves in autumn colours.
    static Template Leaves();
    // A tall grey stone pillar with a cap, rising far above the row it flanks.
    static Template Spire();
    // A dark pit; with the tile's surface hidden nothing solid is left under the cell.
    static Template Hole();
};
