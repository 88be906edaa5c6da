/*
 * Turns the layout's grid into ground objects, one cell at a time, with the cell's x and z used
 * directly as world coordinates. A hole is made from an ordinary tile that BuildHole then alters,
 * so both kinds start from the same template.
 */
#include "scenes/lab/LabGroundRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/lab/LabLayout.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/WorldTemplates.h"
#include "world/Tile.h"

namespace {

void BuildHole(Scene& scene, GameObject& tileObject, const Template& hole) {
    Tile* tile = tileObject.GetComponent<Tile>();
    // Without a Tile component there is nothing to hide or attach to, and the object stays as it
    // was instantiated.
    if (!tile) return;
    if (tile->Renderer) tile->Renderer->SetActive(false);
    // The pit stands exactly where the tile does, and the tile keeps a pointer to it.
    tile->TileObject = &scene.Instantiate(hole, tileObject.transform().Position());
}

}  // namespace

void LabGroundRig::Build(Scene& scene, const LabLayout& layout, const TemplateRegistry& templates) {
    const Template& tile = templates.Require(WorldTemplates::kTile);
    const Template& hole = templates.Require(WorldTemplates::kHole);
    for (int z = 0; z < layout.Depth(); ++z) {
        for (int x = 0; x < layout.Width(); ++x) {
            const LabLayout::Cell cell = layout.At(x, z);
            if (cell == LabLayout::Cell::Gap) continue;
            GameObject& ground =
                scene.Instantiate(tile, {static_cast<float>(x), 0.0f, static_cast<float>(z)});
            if (cell == LabLayout::Cell::Hole) BuildHole(scene, ground, hole);
        }
    }
}
