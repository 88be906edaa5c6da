/*
 * Registers and builds the event tile: a layered round slab with a glowing crystal above it and a
 * thin beam between them. The parts are drawn directly on the root, except the lower half of the
 * crystal, which needs a turned child object. The heights are chosen to touch or overlap, so
 * moving one part means checking its neighbours. A TileEvent component on the root gives the tile
 * its behaviour.
 */
#include "scenes/templates/StoryTemplates.h"

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/templates/TemplateRegistry.h"
#include "story/TileEvent.h"

namespace {

constexpr Color kRuneGold = Color::FromBytes(244, 196, 72);
constexpr Color kRuneDark = Color::FromBytes(120, 82, 30);
constexpr Color kCrystal = Color::FromBytes(120, 220, 255);
constexpr Color kCrystalCore = Color::FromBytes(236, 252, 255);

// Returns the same part it was given, so the call can wrap MeshRenderer::Add directly.
MeshRenderer& Glowing(MeshRenderer& part, float emission) {
    part.emission = emission;
    return part;
}

}  // namespace

void StoryTemplates::Register(TemplateRegistry& registry) {
    registry.Add(kEventTile, EventTile());
}

Template StoryTemplates::EventTile() {
    return [](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("EventTile");
        // A slab with a sunken ring, lying on the tile's top like an old waystone.
        MeshRenderer::Add(root, MeshKind::Cylinder, kRuneDark, {0.0f, 0.02f, 0.0f}, {0.9f, 0.04f, 0.9f},
                          false);
        // The layers overlap by 0.005: the slab reaches 0.04, this disc spans 0.035 to 0.065 and
        // the next starts at 0.06. The narrower disc on top leaves the gold showing as a ring.
        Glowing(MeshRenderer::Add(root, MeshKind::Cylinder, kRuneGold, {0.0f, 0.05f, 0.0f},
                                  {0.74f, 0.03f, 0.74f}, false),
                0.5f);
        MeshRenderer::Add(root, MeshKind::Cylinder, kRuneDark, {0.0f, 0.07f, 0.0f}, {0.5f, 0.02f, 0.5f},
                          false);
        // A crystal hovers at head height, bright enough to catch the eye rows ahead: two cones
        // meeting at their bases, the lower one turned over.
        Glowing(MeshRenderer::Add(root, MeshKind::Cone, kCrystal, {0.0f, 1.55f, 0.0f}, {0.45f, 0.5f, 0.45f}),
                0.8f);
        GameObject& lower = scene.CreateObject("CrystalBase", &root.transform());
        // This is the height of the upper cone's base, 1.55 - 0.25 = 1.3. After the half turn,
        // local up points down, so the cone at 0.175 reaches from 1.3 to 0.95.
        lower.transform().SetLocalPosition({0.0f, 1.3f, 0.0f});
        lower.transform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
        Glowing(
            MeshRenderer::Add(lower, MeshKind::Cone, kCrystal, {0.0f, 0.175f, 0.0f}, {0.45f, 0.35f, 0.45f}),
            0.8f);
        Glowing(MeshRenderer::Add(root, MeshKind::Sphere, kCrystalCore, {0.0f, 1.3f, 0.0f},
                                  {0.22f, 0.22f, 0.22f}),
                1.0f);
        // The beam spans 0.05 to 1.05, from inside the gold disc to just past the crystal's lower
        // tip, so no gap shows at either end.
        Glowing(MeshRenderer::Add(root, MeshKind::Cylinder, kCrystal.WithAlpha(0.35f), {0.0f, 0.55f, 0.0f},
                                  {0.06f, 1.0f, 0.06f}, false),
                1.0f);
        root.AddComponent<TileEvent>();
        return root;
    };
}
