#include "scenes/game/WorldRig.h"

#include "platform/math/Curve.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/Tuning.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/WorldTemplates.h"
#include "world/ObjectPooling.h"
#include "world/TileFeatureData.h"
#include "world/TilesGenerator.h"
#include "world/TilesManager.h"

namespace {

// Holes turn up after the first stretch of the strip and grow more common with the danger.
TileFeatureData HoleKind(const TemplateRegistry& templates, const Tuning::Hazard& holes) {
    TileFeatureData hole;
    hole.Key = TileFeatureData::kHoleKey;
    hole.Prefab = templates.Require(WorldTemplates::kHole);
    hole.MinimumZ = holes.firstRow;
    hole.IsDangerous = true;
    hole.SpawnChanceRange = holes.chance;
    return hole;
}

// Pickups and rest points remove themselves once used, which would drain a pool: each is made
// where it is placed and goes with its row.
TileFeatureData UnpooledKind(const char* key, const TemplateRegistry& templates, int minimumZ) {
    TileFeatureData kind;
    kind.Key = key;
    kind.Prefab = templates.Require(key);
    kind.RequiresPooling = false;
    kind.MinimumZ = minimumZ;
    return kind;
}

TileFeatureData PickupKind(const char* key, const TemplateRegistry& templates, const Tuning::Pickup& pickup) {
    TileFeatureData kind = UnpooledKind(key, templates, pickup.firstRow);
    kind.SpawnChance = pickup.chance;
    return kind;
}

TileFeatureData RestPointKind(const TemplateRegistry& templates, int interval) {
    TileFeatureData kind = UnpooledKind(SurvivalTemplates::kRestPoint, templates, interval);
    kind.SpawnsByInterval = true;
    kind.SpawnInterval = interval;
    // Its row is the only one it may have: a feature in the row behind does not stop it.
    kind.RequiresClearance = false;
    return kind;
}

}  // namespace

TilesGenerator& WorldRig::Build(Scene& scene, const TemplateRegistry& templates) {
    const Tuning::World& world = templates.Numbers().world;
    ObjectPooling& pool = scene.CreateObject("ObjectPooling").AddComponent<ObjectPooling>();

    GameObject& tiles = scene.CreateObject("TilesGenerator");
    tiles.AddComponent<TilesManager>();
    TilesGenerator& generator = tiles.AddComponent<TilesGenerator>();
    generator._objectPooling = &pool;
    generator._tilePrefab = templates.Require(WorldTemplates::kTile);
    generator._grassPrefab = templates.Require(WorldTemplates::kGrass);
    generator._leavesPrefab = templates.Require(WorldTemplates::kLeaves);
    generator._spirePrefab = templates.Require(WorldTemplates::kSpire);
    generator._minWidth = world.minWidth;
    generator._maxWidth = world.maxWidth;
    generator._objectsIntensity = world.objectsIntensity;
    // Tried in this order on each new row.
    generator._featureDatas.push_back(HoleKind(templates, world.holes));
    generator._featureDatas.push_back(RestPointKind(templates, world.restInterval));
    generator._featureDatas.push_back(
        PickupKind(SurvivalTemplates::kBerryBush, templates, world.berryBushes));
    generator._featureDatas.push_back(PickupKind(SurvivalTemplates::kKetupat, templates, world.ketupats));
    generator._featureDatas.push_back(PickupKind(SurvivalTemplates::kCoinHolder, templates, world.coins));
    generator._dangersPerDistance = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return generator;
}
