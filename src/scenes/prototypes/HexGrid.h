#pragma once

#include "core/Types.h"

// Where the cells of the hexagonal prototypes' ground lie: columns HEX_X apart along x, cells
// HEX_Z apart along z, odd columns (on either side of 0) half a cell further forward. Cell (0, 0)
// is at the origin.
class HexGrid {
public:
    static Vec3 Centre(int column, int row, float height = 0.0f);
};
