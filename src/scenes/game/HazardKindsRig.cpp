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

// Each kind is keyed by the name of its template, as the pickups are.
// Traps are made with their row and go with it, so none waits in the pool spending the frame.
TileFeatureData TrapKind(const char* name, const TemplateRegistry& templates, int minimumZ,
                         const Vec2& chance) {
    TileFeatureData trap;
    trap.Key = name;
    trap.Prefab = templates.Require(name);
    trap.RequiresPooling = false;
    trap.MinimumZ = minimumZ;
    trap.IsDangerous = true;
    trap.SpawnChanceRange = chance;
    return trap;
}

TileEnemyData EnemyKind(const char* name, const TemplateRegistry& templates, int minimumZ,
                        const Vec2& chance) {
    TileEnemyData enemy;
    enemy.Key = name;
    enemy.Prefab = templates.Require(name);
    enemy.MinimumZ = minimumZ;
    enemy.SpawnChanceRange = chance;
    return enemy;
}

}  // namespace

void HazardKindsRig::Build(TilesGenerator& generator, const TemplateRegistry& templates) {
    generator._featureDatas.push_back(
        TrapKind(TrapTemplates::kSpikeTrap, templates, kSpikesFrom, {0.08f, 0.3f}));
    generator._featureDatas.push_back(
        TrapKind(TrapTemplates::kArrowTower, templates, kArrowTowersFrom, {0.05f, 0.2f}));
    generator._featureDatas.push_back(
        TrapKind(TrapTemplates::kFlameThrower, templates, kFlameThrowersFrom, {0.03f, 0.12f}));
    generator._enemyDatas.push_back(
        EnemyKind(EnemyTemplates::kBeetle, templates, kBeetlesFrom, {0.06f, 0.2f}));
    generator._enemyDatas.push_back(
        EnemyKind(EnemyTemplates::kSpitter, templates, kSpittersFrom, {0.03f, 0.12f}));
    generator._enemyDatas.push_back(
        EnemyKind(EnemyTemplates::kBrute, templates, kBrutesFrom, {0.015f, 0.08f}));
}
