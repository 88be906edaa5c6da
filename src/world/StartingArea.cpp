/*
 * Paves the rows leading up to the strip and places the player and the camera rig on them. It
 * reads the strip's first row once, on waking, so the generator must have its rows by then;
 * otherwise a flat row of five cells stands in. The columns and heights of the paving, and the
 * start position, all come from that row.
 */
#include "world/StartingArea.h"

#include <cmath>
#include <vector>

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "world/Tile.h"
#include "world/TilesGenerator.h"

namespace {

constexpr Color kSlabLight = Color::FromBytes(196, 186, 164);
constexpr Color kSlabDark = Color::FromBytes(172, 162, 142);
constexpr Color kFootings = Color::FromBytes(110, 96, 80);

// The cells of the strip's first row: x and the height of each tile's top, and the row's z.
struct FirstRow {
    std::vector<Vec3> cells;
    float z = StartingArea::kFallbackFirstRowZ;
};

FirstRow ReadFirstRow(const Scene& scene) {
    FirstRow row;
    TilesGenerator* generator = scene.FindObjectOfType<TilesGenerator>();
    if (generator && !generator->GetTilesRows().empty()) {
        for (const Ref<Tile>& tile : generator->GetTilesRows().front()->Tiles) {
            if (tile) row.cells.push_back(tile->transform().Position());
        }
    }
    // Also covers a first row whose tiles are all gone, so callers can count on at least one cell.
    if (row.cells.empty()) {
        for (int x = -2; x <= 2; ++x) row.cells.push_back({static_cast<float>(x), 0.0f, row.z});
    }
    row.z = row.cells.front().z;
    return row;
}

}  // namespace

Template StartingArea::Paving() {
    return [](Scene& scene) -> GameObject& {
        GameObject& slab = scene.CreateObject("Paving");
        slab.tag = Tags::kGround;
        // The slab's top is at height 0 (-0.12 + 0.24 / 2) and its underside at -0.24, where the
        // footings begin. Its width of 0.96 leaves a thin joint between cells one unit apart.
        MeshRenderer::Add(slab, MeshKind::Cube, kSlabLight, {0.0f, -0.12f, 0.0f}, {0.96f, 0.24f, 0.96f});
        MeshRenderer::Add(slab, MeshKind::Cube, kFootings, {0.0f, -2.74f, 0.0f}, {1.0f, 5.0f, 1.0f});
        BoxCollider& collider = slab.AddComponent<BoxCollider>();
        collider.center = {0.0f, -0.5f, 0.0f};
        collider.size = {1.0f, 1.0f, 1.0f};
        return slab;
    };
}

void StartingArea::Awake() {
    const FirstRow first = ReadFirstRow(scene());
    const Template paving = Paving();
    for (int row = 0; row < rows; ++row) {
        // Counts back from the strip: with 6 rows and the strip at z 5, the paving runs from z -1
        // to z 4, one unit short of it.
        const float z = first.z - static_cast<float>(rows - row);
        for (const Vec3& cell : first.cells) {
            GameObject& slab =
                scene().Instantiate(paving, {cell.x, cell.y, z}, kIdentityRotation, &transform());
            // A checkerboard of two stones.
            if ((row + static_cast<int>(std::lround(cell.x))) % 2 != 0) {
                slab.GetComponent<MeshRenderer>()->color = kSlabDark;
            }
        }
    }
    const Vec3 middle = first.cells[first.cells.size() / 2];
    // The same formula as the paving's rows, so playerRow 1 of 6 before a strip at z 5 gives z 0.
    const Vec3 start{middle.x, middle.y, first.z - static_cast<float>(rows - playerRow)};
    if (player) player->transform().SetPosition(start);
    if (cameraRig) cameraRig->transform().SetPosition(start);
}
