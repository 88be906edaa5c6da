/*
 * Lays a tile on each cell of a rectangle of columns and rows, except those listed as missing, and
 * adds a rock where a boulder is listed. HexGrid::Centre turns column and row into the world
 * position that tile and rock share.
 */
#include "scenes/prototypes/HexFieldRig.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/object/Scene.h"
#include "scenes/prototypes/HexGrid.h"
#include "scenes/templates/HexTemplates.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

using Cell = std::pair<int, int>;

// Away from the start, whose six neighbours are all ground.
constexpr std::array<Cell, 5> kMissing{{{2, 3}, {2, 4}, {3, 4}, {-3, 6}, {-1, 9}}};
// Pairs of column and row. A cell listed here must not be in kMissing too, because a missing cell
// is skipped before its boulder would be placed.
constexpr std::array<Cell, 4> kBoulders{{{0, 4}, {-2, 2}, {4, 7}, {1, 9}}};

bool Listed(const auto& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

void HexFieldRig::Build(Scene& scene, const TemplateRegistry& templates) {
    const Template& tile = templates.Require(HexTemplates::kTile);
    const Template& rock = templates.Require(HexTemplates::kRock);
    // Both bounds are inclusive: 11 columns of 16 rows make 176 cells, and without the 5 missing
    // ones 171 tiles are laid.
    for (int column = -kColumns; column <= kColumns; ++column) {
        for (int row = -kRowsBehind; row <= kRowsAhead; ++row) {
            const Cell cell{column, row};
            if (Listed(kMissing, cell)) continue;
            const Vec3 centre = HexGrid::Centre(column, row);
            scene.Instantiate(tile, centre);
            if (Listed(kBoulders, cell)) scene.Instantiate(rock, centre);
        }
    }
}
