#include "scenes/prototypes/HexStripRig.h"

#include <cstdlib>

#include "platform/object/Scene.h"
#include "prototypes/PlayerController.h"
#include "scenes/prototypes/HexGrid.h"
#include "scenes/templates/HexTemplates.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

// A step forward crosses two half-rows, a step to either side one half-row and one column, and
// each rises the same: the fewest steps to column c at half-row h are (h + |c|) / 2.
float StairHeight(int column, int row) {
    const int halfRow = 2 * row + (column % 2 != 0 ? 1 : 0);
    const int steps = (halfRow + std::abs(column)) / 2;
    return static_cast<float>(steps) * PlayerController::kRisePerStep;
}

}  // namespace

void HexStripRig::Build(Scene& scene, const TemplateRegistry& templates) {
    const Template& tile = templates.Require(HexTemplates::kTile);
    for (int column = -kColumns; column <= kColumns; ++column) {
        for (int row = 0; row <= kRows; ++row) {
            scene.Instantiate(tile, HexGrid::Centre(column, row, StairHeight(column, row)));
        }
    }
}
