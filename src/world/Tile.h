#pragma once

#include <array>
#include <memory>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class TilesRow;

// One square of the strip. The generator keeps its records; the tile itself has no behaviour.
class Tile : public Component {
public:
    // Slots of Neighbors, fixed by direction.
    enum Slot { kForward = 0, kRight = 1, kBackward = 2, kLeft = 3 };

    // The row the tile belongs to; empty while the tile waits in the pool.
    std::weak_ptr<::TilesRow> TilesRow;
    // The visible surface: the grassy top with the solid "Ground" collider. A hole switches it
    // off, so nothing solid is left under the cell.
    Ref<GameObject> Renderer;
    // What stands on the tile (a feature, grass or leaves), if anything.
    Ref<GameObject> TileObject;
    bool TileObjectIsPooled = false;
    bool TileObjectIsFeature = false;
    // The enemy placed on the tile when its row was built, so no second kind lands on it. The
    // tile does not own it: the enemy leaves by its own logic.
    Ref<GameObject> TileEnemy;
    std::array<Ref<Tile>, 4> Neighbors;
};
