#pragma once

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

class Tile;

// One row of the strip: adjacent tiles along x at one z, and what the row owns besides them.
class TilesRow {
public:
    // In building order, which is increasing x.
    std::vector<Ref<Tile>> Tiles;
    int NumOfFeatures = 0;
    Ref<GameObject> leftSpire;
    Ref<GameObject> rightSpire;
    // The row's event tile, used or passed by the time the row goes, and destroyed with it.
    Ref<GameObject> eventTile;
    // The punches of the row's tiles and spires, stopped if still running when the row goes, so
    // that none carries a parked object back out.
    std::vector<TweenHandle> punches;
};
