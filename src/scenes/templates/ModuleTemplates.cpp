/*
 * Turns small character maps into templates for level modules. Plans holds the maps, built once
 * and shared; Register hands each one to FromPlan, which looks up the piece templates and returns
 * a builder. Running that builder makes a root object, fills it cell by cell and adds an entry and
 * an exit connector. The world templates must be registered first, because FromPlan asks for them
 * at once, not when a module is built.
 */
#include "scenes/templates/ModuleTemplates.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/templates/WorldTemplates.h"
#include "world/ModulesStitcher.h"

namespace {

// The strip's pieces a module is built from.
struct Pieces {
    Template tile;
    Template grass;
    Template leaves;
    Template spire;
};

bool IsGround(char cell) {
    return cell == '#' || cell == 'g' || cell == 'l';
}

// Grass and leaves hang under the tile they decorate, so they move with it; a spire hangs directly
// under the module.
void BuildCell(Scene& scene, const Pieces& pieces, char cell, const Vec3& at, Transform& module) {
    if (cell == 'S') {
        scene.Instantiate(pieces.spire, at, kIdentityRotation, &module);
        return;
    }
    if (!IsGround(cell)) return;
    GameObject& tile = scene.Instantiate(pieces.tile, at, kIdentityRotation, &module);
    if (cell == 'g') scene.Instantiate(pieces.grass, at, kIdentityRotation, &tile.transform());
    if (cell == 'l') scene.Instantiate(pieces.leaves, at, kIdentityRotation, &tile.transform());
}

void AddConnector(Scene& scene, const char* name, const Vec3& at, Transform& module) {
    scene.CreateObject(name, &module).transform().SetLocalPosition(at);
}

// Works on its own copy, so the source plan stays as it was. The width comes from the first row,
// so a plan needs at least one row and all rows equally long. For the right bend, width 8 turns
// entry column 2 into 8 - 1 - 2 = 5 and exit column 5 into 2.
ModuleTemplates::Plan Mirrored(ModuleTemplates::Plan plan, const std::string& name) {
    const int width = static_cast<int>(plan.rows.front().size());
    for (std::string& row : plan.rows) std::reverse(row.begin(), row.end());
    plan.name = name;
    plan.previousColumn = width - 1 - plan.previousColumn;
    plan.nextColumn = width - 1 - plan.nextColumn;
    return plan;
}

}  // namespace

const std::vector<ModuleTemplates::Plan>& ModuleTemplates::Plans() {
    static const std::vector<Plan> plans = [] {
        const Plan straight{kStraight, {"g###l", "#####", "##g##", "#####", "#l###", "#####", "###g#"}, 2, 2};
        // Three columns to the right over eight rows.
        const Plan bendRight{
            kBendRight,
            {"S..##g##", "...#####", "..######", ".####l#.", "######..", "##g###..", "#####..S", "#####..."},
            2,
            5};
        // A pit in the middle of the way, to hop round on either side.
        const Plan gap{kGap, {"#####", "##g##", "#...#", "#...#", "l#.##", "#####", "#####"}, 2, 2};
        // A wide yard between spires.
        const Plan yard{kYard,
                        {"...###...", ".##g####.", "S#######S", "##l###g##", "#########", ".###l###.",
                         "..#####..", "..##g##.."},
                        4,
                        4};
        return std::vector<Plan>{straight, bendRight, Mirrored(bendRight, kBendLeft), gap, yard};
    }();
    return plans;
}

const std::vector<std::string>& ModuleTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Plan& plan : Plans()) all.push_back(plan.name);
        return all;
    }();
    return names;
}

void ModuleTemplates::Register(TemplateRegistry& registry) {
    for (const Plan& plan : Plans()) registry.Add(plan.name, FromPlan(plan, registry));
}

Template ModuleTemplates::FromPlan(const Plan& plan, const TemplateRegistry& registry) {
    const Pieces pieces{registry.Require(WorldTemplates::kTile), registry.Require(WorldTemplates::kGrass),
                        registry.Require(WorldTemplates::kLeaves), registry.Require(WorldTemplates::kSpire)};
    // Captured by value, so the builder keeps no reference to the caller's plan or into the
    // registry.
    return [plan, pieces](Scene& scene) -> GameObject& {
        GameObject& module = scene.CreateObject(plan.name);
        Transform& root = module.transform();
        const int depth = static_cast<int>(plan.rows.size());
        for (int z = 0; z < depth; ++z) {
            // The far row is drawn first but z grows from the entry, so rows are read backwards:
            // with 7 rows, z = 0 takes rows[6].
            const std::string& row = plan.rows[static_cast<size_t>(depth - 1 - z)];
            for (int column = 0; column < static_cast<int>(row.size()); ++column) {
                const Vec3 at{static_cast<float>(column - plan.previousColumn), 0.0f, static_cast<float>(z)};
                BuildCell(scene, pieces, row[static_cast<size_t>(column)], at, root);
            }
        }
        AddConnector(scene, ModulesStitcher::kPreviousConnector, {0.0f, 0.0f, -0.5f}, root);
        // The entry column is x = 0, so the exit lies at the column difference: 3 for the right
        // bend, -3 for its mirror. With 8 rows the connectors sit at z = -0.5 and 7.5, exactly 8
        // tiles apart.
        const float nextX = static_cast<float>(plan.nextColumn - plan.previousColumn);
        AddConnector(scene, ModulesStitcher::kNextConnector, {nextX, 0.0f, static_cast<float>(depth) - 0.5f},
                     root);
        return module;
    };
}
