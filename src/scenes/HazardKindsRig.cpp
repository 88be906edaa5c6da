/*
 * Registers three trap kinds and three enemy kinds with the tile generator. Each entry joins a
 * fixed key, a template looked up by name, and the first row and spawn chance from the tuning.
 * Build appends to the generator's lists without clearing them, so a second call on the same
 * generator would list each kind twice.
 */
#include "scenes/HazardKindsRig.h"

#include <string>

#include "core/Types.h"
#include "scenes/EnemyTemplates.h"
#include "scenes/TemplateRegistry.h"
#include "scenes/TrapTemplates.h"
#include "scenes/Tuning.h"
#include "world/TileEnemyData.h"
#include "world/TileFeatureData.h"
#include "world/TilesGenerator.h"

namespace {

// Traps are made with their row and go with it, so none waits in the pool spending the frame.
TileFeatureData TrapKind(const char* key, const Template& prefab, const Tuning::Hazard& placing) {
    TileFeatureData trap;
    trap.Key = key;
    trap.Prefab = prefab;
    trap.RequiresPooling = false;
    trap.MinimumZ = placing.firstRow;
    trap.IsDangerous = true;
    trap.SpawnChanceRange = placing.chance;
    return trap;
}

// Sets just these four fields; whatever else TileEnemyData holds keeps its default.
TileEnemyData EnemyKind(const char* key, const Template& prefab, const Tuning::Hazard& placing) {
    TileEnemyData enemy;
    enemy.Key = key;
    enemy.Prefab = prefab;
    enemy.MinimumZ = placing.firstRow;
    enemy.SpawnChanceRange = placing.chance;
    return enemy;
}

}  // namespace

void HazardKindsRig::Build(TilesGenerator& generator, const TemplateRegistry& templates) {
    // The lambda returns by value, so the helpers' prefab reference binds to a temporary that
    // lasts until the push_back statement ends. They assign it into the entry before then.
    auto require = [&](const char* name) { return templates.Require(name); };
    const Tuning::Traps& traps = templates.Numbers().traps;
    const Tuning::Enemies& enemies = templates.Numbers().enemies;
    generator._featureDatas.push_back(
        TrapKind("SPIKES", require(TrapTemplates::kSpikeTrap), traps.spikes.placing));
    generator._featureDatas.push_back(
        TrapKind("ARROWTOWER", require(TrapTemplates::kArrowTower), traps.arrowTowers.placing));
    generator._featureDatas.push_back(
        TrapKind("FLAMETHROWER", require(TrapTemplates::kFlameThrower), traps.flameThrowers.placing));
    generator._enemyDatas.push_back(
        EnemyKind("beetle", require(EnemyTemplates::kBeetle), enemies.beetle.placing));
    generator._enemyDatas.push_back(
        EnemyKind("spitter", require(EnemyTemplates::kSpitter), enemies.spitter.placing));
    generator._enemyDatas.push_back(
        EnemyKind("brute", require(EnemyTemplates::kBrute), enemies.brute.placing));
}
