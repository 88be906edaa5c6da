/*
 * Turns the tuning's placing numbers into entries in the generator's two lists, traps as features
 * and enemies as enemies. Each entry takes its template from the registry by name and its first
 * row and chance range from the tuning that the same registry holds. Entries are appended, so
 * kinds already in the lists keep their place ahead of these, and a second call would list each
 * kind twice.
 */
#include "scenes/game/HazardKindsRig.h"

#include <string>

#include "core/Types.h"
#include "scenes/Tuning.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/TrapTemplates.h"
#include "world/TileEnemyData.h"
#include "world/TileFeatureData.h"
#include "world/TilesGenerator.h"

namespace {

// Each kind is keyed by the name of its template, as the pickups are.
// Traps are made with their row and go with it, so none waits in the pool spending the frame.
TileFeatureData TrapKind(const char* name, const TemplateRegistry& templates, const Tuning::Hazard& placing) {
    TileFeatureData trap;
    // One name serves as both the entry's key and the template looked up, so the two cannot drift
    // apart.
    trap.Key = name;
    trap.Prefab = templates.Require(name);
    trap.RequiresPooling = false;
    trap.MinimumZ = placing.firstRow;
    trap.IsDangerous = true;
    trap.SpawnChanceRange = placing.chance;
    return trap;
}

// Unlike a trap, an enemy entry sets no pooling or danger flag here; those belong to the feature
// kinds.
TileEnemyData EnemyKind(const char* name, const TemplateRegistry& templates, const Tuning::Hazard& placing) {
    TileEnemyData enemy;
    enemy.Key = name;
    enemy.Prefab = templates.Require(name);
    enemy.MinimumZ = placing.firstRow;
    enemy.SpawnChanceRange = placing.chance;
    return enemy;
}

}  // namespace

void HazardKindsRig::Build(TilesGenerator& generator, const TemplateRegistry& templates) {
    const Tuning::Traps& traps = templates.Numbers().traps;
    const Tuning::Enemies& enemies = templates.Numbers().enemies;
    generator._featureDatas.push_back(TrapKind(TrapTemplates::kSpikeTrap, templates, traps.spikes.placing));
    generator._featureDatas.push_back(
        TrapKind(TrapTemplates::kArrowTower, templates, traps.arrowTowers.placing));
    generator._featureDatas.push_back(
        TrapKind(TrapTemplates::kFlameThrower, templates, traps.flameThrowers.placing));
    // A new enemy needs its own placing in the tuning as well as a template registered under its
    // name.
    generator._enemyDatas.push_back(EnemyKind(EnemyTemplates::kBeetle, templates, enemies.beetle.placing));
    generator._enemyDatas.push_back(EnemyKind(EnemyTemplates::kSpitter, templates, enemies.spitter.placing));
    generator._enemyDatas.push_back(EnemyKind(EnemyTemplates::kBrute, templates, enemies.brute.placing));
}
