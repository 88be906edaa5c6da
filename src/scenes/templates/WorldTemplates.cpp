#include "scenes/templates/WorldTemplates.h"

#include <cstdint>
#include <memory>

#include "core/Color.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/templates/TemplateRegistry.h"
#include "world/StartingArea.h"
#include "world/Tile.h"
#include "world/TileObject.h"

namespace {

// A repeatable value in [-1, 1] for copy n, so copies differ without drawing on the shared random
// generator (whose sequence shapes the strip).
float Jitter(uint32_t n, uint32_t salt) {
    uint32_t h = n * 0x9E3779B1u + salt * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

Color Shade(const Color& base, float amount) {
    const float f = 1.0f + amount;
    return {base.r * f, base.g * f, base.b * f, base.a};
}

// Each template counts its copies to vary them.
using CopyCounter = std::shared_ptr<uint32_t>;

constexpr Color kGrassTop = Color::FromBytes(104, 168, 72);
constexpr Color kTopSoil = Color::FromBytes(124, 88, 58);
constexpr Color kDeepSoil = Color::FromBytes(88, 62, 44);
constexpr Color kDarkGreen = Color::FromBytes(44, 106, 38);
constexpr Color kLightGreen = Color::FromBytes(150, 196, 66);
constexpr Color kLeafColours[] = {Color::FromBytes(214, 118, 40), Color::FromBytes(182, 56, 34),
                                  Color::FromBytes(224, 172, 62), Color::FromBytes(148, 90, 44)};
constexpr Color kStone = Color::FromBytes(130, 132, 138);
constexpr Color kDarkStone = Color::FromBytes(92, 94, 102);
constexpr Color kMoss = Color::FromBytes(78, 112, 58);
constexpr Color kPitWall = Color::FromBytes(36, 26, 20);
constexpr Color kPit = Color::FromBytes(14, 11, 10);

// The grassy top is 0.2 deep; the soil under it reaches 5 units down, enough to close the steps
// between neighbouring tiles of a row. A hole opens the top 1.2 units of a tile.
constexpr float kTopDepth = 0.2f;
constexpr float kHoleDepth = 1.0f;

void AddTuft(GameObject& grass, float x, float z, float height, const Color& color) {
    MeshRenderer::Add(grass, MeshKind::Cone, color, {x, height * 0.5f, z}, {0.1f, height, 0.1f}, false);
    MeshRenderer::Add(grass, MeshKind::Cone, color, {x + 0.06f, height * 0.4f, z + 0.03f},
                      {0.09f, height * 0.8f, 0.09f}, false);
    MeshRenderer::Add(grass, MeshKind::Cone, color, {x - 0.05f, height * 0.35f, z - 0.04f},
                      {0.09f, height * 0.7f, 0.09f}, false);
}

}  // namespace

void WorldTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kTile, GroundTile());
    registry.Add(kGrass, Grass());
    registry.Add(kLeaves, Leaves());
    registry.Add(kSpire, Spire());
    registry.Add(kHole, Hole());
    registry.Add(kPaving, StartingArea::Paving());
}

Template WorldTemplates::GroundTile() {
    CopyCounter copies = std::make_shared<uint32_t>(0);
    return [copies](Scene& scene) -> GameObject& {
        const uint32_t n = (*copies)++;
        const float shade = 0.05f * Jitter(n, 1);
        GameObject& root = scene.CreateObject("Tile");
        root.tag = Tags::kGround;
        // First on its object, so the strip finds it at the first look.
        ::Tile& tile = root.AddComponent<::Tile>();
        // Its top lies under the soil above, or under the floor of a hole. It throws no shadow:
        // the soil above it already shades what it could, and the rest falls on deep soil no
        // camera sees, while half of the shadow map's work was this column.
        MeshRenderer::Add(root, MeshKind::Cube, Shade(kDeepSoil, shade), {0.0f, -3.2f, 0.0f},
                          {1.0f, 4.0f, 1.0f}, false)
            .hiddenFaces = MeshRenderer::kTop;

        // The grassy top and the soil under it, down to the floor of a hole: hidden together, they
        // open a shaft walled by the neighbouring tiles.
        GameObject& surface = scene.CreateObject("Surface", &root.transform());
        surface.tag = Tags::kGround;
        // The three lie face to face, and those faces are never seen.
        MeshRenderer::Add(surface, MeshKind::Cube, Shade(kGrassTop, 0.06f * Jitter(n, 2)),
                          {0.0f, -kTopDepth * 0.5f, 0.0f}, {1.0f, kTopDepth, 1.0f})
            .hiddenFaces = MeshRenderer::kBottom;
        MeshRenderer::Add(surface, MeshKind::Cube, Shade(kTopSoil, shade),
                          {0.0f, -kTopDepth - kHoleDepth * 0.5f, 0.0f}, {1.0f, kHoleDepth, 1.0f})
            .hiddenFaces = MeshRenderer::kTop | MeshRenderer::kBottom;
        BoxCollider& collider = surface.AddComponent<BoxCollider>();
        collider.center = {0.0f, -0.5f, 0.0f};
        collider.size = {1.0f, 1.0f, 1.0f};

        tile.Renderer = &surface;
        return root;
    };
}

Template WorldTemplates::Grass() {
    CopyCounter copies = std::make_shared<uint32_t>(0);
    return [copies](Scene& scene) -> GameObject& {
        const uint32_t n = (*copies)++;
        GameObject& grass = scene.CreateObject("Grass");
        grass.AddComponent<TileObject>();
        const int tufts = 2 + static_cast<int>(n % 2);
        for (int i = 0; i < tufts; ++i) {
            const uint32_t salt = 10u + 3u * static_cast<uint32_t>(i);
            const Color& color = (n + static_cast<uint32_t>(i)) % 2 == 0 ? kDarkGreen : kLightGreen;
            AddTuft(grass, 0.3f * Jitter(n, salt), 0.3f * Jitter(n, salt + 1),
                    0.26f + 0.08f * Jitter(n, salt + 2), color);
        }
        return grass;
    };
}

Template WorldTemplates::Leaves() {
    CopyCounter copies = std::make_shared<uint32_t>(0);
    return [copies](Scene& scene) -> GameObject& {
        const uint32_t n = (*copies)++;
        GameObject& leaves = scene.CreateObject("Leaves");
        leaves.AddComponent<TileObject>();
        for (uint32_t i = 0; i < 6; ++i) {
            const uint32_t salt = 40u + 4u * i;
            const Color& color = kLeafColours[(n + i) % 4];
            // Some lie along x, some along z, stacked a hair apart so none flicker.
            const Vec3 size = i % 2 == 0 ? Vec3{0.2f, 0.02f, 0.12f} : Vec3{0.12f, 0.02f, 0.2f};
            MeshRenderer::Add(leaves, MeshKind::Cube, color,
                              {0.32f * Jitter(n, salt), 0.011f + 0.004f * static_cast<float>(i),
                               0.32f * Jitter(n, salt + 1)},
                              size, false);
        }
        return leaves;
    };
}

Template WorldTemplates::Spire() {
    CopyCounter copies = std::make_shared<uint32_t>(0);
    return [copies](Scene& scene) -> GameObject& {
        const uint32_t n = (*copies)++;
        const float shade = 0.07f * Jitter(n, 60);
        GameObject& spire = scene.CreateObject("Spire");
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kDarkStone, shade), {0.0f, 0.2f, 0.0f},
                          {1.2f, 0.6f, 1.2f});
        // An old pillar of three drums, each a little narrower, with bands where they meet and
        // moss creeping up from the ground on one side.
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kStone, shade), {0.0f, 0.25f, 0.0f},
                          {0.95f, 4.5f, 0.95f});
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kStone, shade + 0.04f), {0.0f, 4.0f, 0.0f},
                          {0.86f, 3.0f, 0.86f});
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kStone, shade - 0.03f), {0.0f, 6.6f, 0.0f},
                          {0.78f, 2.2f, 0.78f});
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kDarkStone, shade), {0.0f, 2.5f, 0.0f},
                          {1.05f, 0.22f, 1.05f});
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kDarkStone, shade), {0.0f, 5.5f, 0.0f},
                          {0.96f, 0.2f, 0.96f});
        const float mossSide = Jitter(n, 61) < 0.0f ? -1.0f : 1.0f;
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kMoss, 0.1f * Jitter(n, 62)),
                          {0.3f * mossSide, 0.9f, 0.0f}, {0.4f, 1.8f, 0.98f}, false);
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kStone, shade + 0.06f), {0.0f, 8.1f, 0.0f},
                          {0.7f, 0.8f, 0.7f});
        MeshRenderer::Add(spire, MeshKind::Cube, Shade(kDarkStone, shade), {0.0f, 8.6f, 0.0f},
                          {1.0f, 0.25f, 1.0f});
        MeshRenderer::Add(spire, MeshKind::Cone, Shade(kDarkStone, shade - 0.05f), {0.0f, 9.45f, 0.0f},
                          {0.9f, 1.3f, 0.9f});
        return spire;
    };
}

Template WorldTemplates::Hole() {
    return [](Scene& scene) -> GameObject& {
        GameObject& hole = scene.CreateObject("Hole");
        hole.AddComponent<TileObject>();
        // The open shaft is lined dark down to a black floor, whatever the sun does. Few parts:
        // the strip pools a hole for each of its rows.
        const float depth = kTopDepth + kHoleDepth;
        for (const float side : {-1.0f, 1.0f}) {
            MeshRenderer::Add(hole, MeshKind::Cube, kPitWall, {0.48f * side, -depth * 0.5f, 0.0f},
                              {0.04f, depth, 0.96f}, false);
            MeshRenderer::Add(hole, MeshKind::Cube, kPitWall, {0.0f, -depth * 0.5f, 0.48f * side},
                              {0.96f, depth, 0.04f}, false);
        }
        MeshRenderer::Add(hole, MeshKind::Cube, kPit, {0.0f, -depth + 0.01f, 0.0f}, {1.0f, 0.02f, 1.0f},
                          false);
        return hole;
    };
}
