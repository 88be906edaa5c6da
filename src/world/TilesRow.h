#pragma once

#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

class Tile;

// One row of the strip: adjacent tiles along x at one z, and what the row owns besides them.
class TilesRow {
public:
    // In building order, which is increasing x.
    std::vector<Ref<Tile>> Tiles;
    int NumOfFeatures = 0;
    Ref<GameObject> leftSpire;
    Ref<GameObject> rightSpire;
};
