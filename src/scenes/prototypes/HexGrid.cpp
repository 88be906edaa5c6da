/*
 * Turns a hexagonal cell's column and row into the world position of its centre.
 */
#include "scenes/prototypes/HexGrid.h"

#include "prototypes/PC2.h"

Vec3 HexGrid::Centre(int column, int row, float height) {
    // Compares with 0 and not with 1 because the remainder keeps the sign in C++: -3 % 2 is -1,
    // and column -3 must be shifted as well.
    const float offset = column % 2 != 0 ? PC2::HEX_Z_HALF : 0.0f;
    return {static_cast<float>(column) * PC2::HEX_X, height, static_cast<float>(row) * PC2::HEX_Z + offset};
}
