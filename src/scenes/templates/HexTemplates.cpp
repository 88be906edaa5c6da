/*
 * Builds the two kinds of hexagonal cell, a grassy tile and a boulder, and registers them as
 * templates. Both stack prisms made by AddPrism and get one simple box from AddCellCollider. The
 * tile's walking surface is at y 0, and the rock rises from that height.
 */
#include "scenes/templates/HexTemplates.h"

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/templates/TemplateRegistry.h"

namespace {

constexpr Color kTurf = Color::FromBytes(112, 176, 84);
constexpr Color kTurfEdge = Color::FromBytes(92, 150, 70);
constexpr Color kEarth = Color::FromBytes(116, 84, 60);
constexpr Color kBoulder = Color::FromBytes(128, 126, 120);
constexpr Color kBoulderTop = Color::FromBytes(156, 154, 146);

// Corner to centre, a little under the 1 the spacing allows, so a seam shows between cells.
constexpr float kCellRadius = 0.95f;
// A hexagon's width between opposite sides is this many times its centre-to-corner radius.
constexpr float kSqrt3 = 1.7320508f;

// A hexagonal prism as three boxes turned 0, 60 and 120 degrees: each spans two opposite sides,
// and together they fill the hexagon exactly.
void AddPrism(Scene& scene, GameObject& cell, const Color& color, float top, float depth, float radius) {
    for (float yaw : {0.0f, 60.0f, 120.0f}) {
        GameObject& band = scene.CreateObject(cell.name + "Band", &cell.transform());
        band.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        // The given top is the upper face, so the centre lies half the depth below. The bands
        // overlap at equal height, which stays unseen because they share one colour.
        MeshRenderer::Add(band, MeshKind::Cube, color, {0.0f, top - depth * 0.5f, 0.0f},
                          {radius, depth, radius * kSqrt3});
    }
}

BoxCollider& AddCellCollider(GameObject& cell, float height) {
    BoxCollider& collider = cell.AddComponent<BoxCollider>();
    // The box is 1 high and ends at the given height: -1 to 0 for the tile, 0.2 to 1.2 for the
    // rock. Its 1.2 square just fits inside a tile's hexagon.
    collider.center = {0.0f, height - 0.5f, 0.0f};
    collider.size = {1.2f, 1.0f, 1.2f};
    return collider;
}

}  // namespace

void HexTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kTile, Tile());
    registry.Add(kRock, Rock());
}

Template HexTemplates::Tile() {
    return [](Scene& scene) -> GameObject& {
        GameObject& cell = scene.CreateObject(kTile);
        cell.tag = Tags::kGround;
        // The layers meet without gaps, at -0.2 and -0.3, and narrow slightly downward, so the
        // turf overhangs the earth.
        AddPrism(scene, cell, kTurf, 0.0f, 0.2f, kCellRadius);
        AddPrism(scene, cell, kTurfEdge, -0.2f, 0.1f, kCellRadius * 0.98f);
        AddPrism(scene, cell, kEarth, -0.3f, 4.0f, kCellRadius * 0.96f);
        AddCellCollider(cell, 0.0f);
        return cell;
    };
}

Template HexTemplates::Rock() {
    return [](Scene& scene) -> GameObject& {
        GameObject& rock = scene.CreateObject(kRock);
        AddPrism(scene, rock, kBoulder, 0.9f, 0.9f, 0.7f);
        // The dome is centred on the prism's top and 0.6 high, so it peaks at 1.2, the height
        // given to the collider.
        MeshRenderer::Add(rock, MeshKind::Sphere, kBoulderTop, {0.0f, 0.9f, 0.0f}, {1.2f, 0.6f, 1.1f});
        AddCellCollider(rock, 1.2f);
        return rock;
    };
}
