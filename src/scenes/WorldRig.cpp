/*
 * Sets up the strip's generator and what it draws on: a pool on its own object, then a tiles
 * manager and the generator together on a second one. The templates come from the registry by
 * name, and the hole is the first feature kind in the generator's list. Rigs that append further
 * kinds need the returned generator, so they run after this.
 */
#include "scenes/WorldRig.h"

#include "platform/math/Curve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/TemplateRegistry.h"
#include "scenes/WorldTemplates.h"
#include "world/ObjectPooling.h"
#include "world/TileFeatureData.h"
#include "world/TilesGenerator.h"
#include "world/TilesManager.h"

namespace {

// Holes turn up after the first stretch of the strip and grow more common with the danger.
TileFeatureData HoleKind(const TemplateRegistry& templates) {
    TileFeatureData hole;
    hole.Key = "HOLE";
    hole.Prefab = templates.Require(WorldTemplates::kHole);
    hole.MinimumZ = 30;
    hole.IsDangerous = true;
    hole.SpawnChanceRange = {0.05f, 0.25f};
    return hole;
}

}  // namespace

TilesGenerator& WorldRig::Build(Scene& scene, const TemplateRegistry& templates) {
    ObjectPooling& pool = scene.CreateObject("ObjectPooling").AddComponent<ObjectPooling>();

    GameObject& tiles = scene.CreateObject("TilesGenerator");
    tiles.AddComponent<TilesManager>();
    TilesGenerator& generator = tiles.AddComponent<TilesGenerator>();
    generator._objectPooling = &pool;
    generator._tilePrefab = templates.Require(WorldTemplates::kTile);
    generator._grassPrefab = templates.Require(WorldTemplates::kGrass);
    generator._leavesPrefab = templates.Require(WorldTemplates::kLeaves);
    generator._spirePrefab = templates.Require(WorldTemplates::kSpire);
    generator._featureDatas.push_back(HoleKind(templates));
    // A straight line from 0 at 0 to 1 at 1: halfway along, the danger is 0.5.
    generator._dangersPerDistance = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return generator;
}
