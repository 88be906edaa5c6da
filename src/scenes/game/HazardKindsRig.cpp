#include "scenes/game/HazardKindsRig.h"

#include <string>

#include "core/Types.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/TrapTemplates.h"
#include "world/TileEnemyData.h"
#include "world/TileFeatureData.h"
#include "world/TilesGenerator.h"

namespace {

// Traps are made with their row and go with it, so none waits in the pool spending the frame.
TileFeatureData TrapKind(const char* key, const Template& prefab, int minimumZ, const Vec2& chance) {
    TileFeatureData trap;
    trap.Key = key;
    trap.Prefab = prefab;
    trap.RequiresPooling = false;
    trap.MinimumZ = minimumZ;
    trap.IsDangerous = true;
    trap.SpawnChanceRange = chance;
    return trap;
}

TileEnemyData EnemyKind(const char* key, const Template& prefab, int minimumZ, const Vec2& chance) {
    TileEnemyData enemy;
    enemy.Key = key;
    enemy.Prefab = prefab;
    enemy.MinimumZ = minimumZ;
    enemy.SpawnChanceRange = chance;
    return enemy;
}

}  // namespace

void HazardKindsRig::Build(TilesGenerator& generator, const TemplateRegistry& templates) {
    auto require = [&](const char* name) { return templates.Require(name); };
    generator._featureDatas.push_back(
        TrapKind("SPIKES", require(TrapTemplates::kSpikeTrap), kSpikesFrom, {0.08f, 0.3f}));
    generator._featureDatas.push_back(
        TrapKind("ARROWTOWER", require(TrapTemplates::kArrowTower), kArrowTowersFrom, {0.05f, 0.2f}));
    generator._featureDatas.push_back(
        TrapKind("FLAMETHROWER", require(TrapTemplates::kFlameThrower), kFlameThrowersFrom, {0.03f, 0.12f}));
    generator._enemyDatas.push_back(
        EnemyKind("beetle", require(EnemyTemplates::kBeetle), kBeetlesFrom, {0.06f, 0.2f}));
    generator._enemyDatas.push_back(
        EnemyKind("spitter", require(EnemyTemplates::kSpitter), kSpittersFrom, {0.03f, 0.12f}));
    generator._enemyDatas.push_back(
        EnemyKind("brute", require(EnemyTemplates::kBrute), kBrutesFrom, {0.015f, 0.08f}));
}
