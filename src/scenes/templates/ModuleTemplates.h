#pragma once

#include <string>
#include <vector>

#include "platform/object/Template.h"

class TemplateRegistry;

// The premade level pieces the module stitcher chains, in the strip's style: ground tiles with a
// little grass and leaves, and spires standing in some of the empty cells. Each module's tiles
// are direct children of its root, so they bounce one by one when it joins the chain; its
// "PreviousConnector" lies half a tile before its first row, its "NextConnector" half a tile
// beyond its last, so joined modules keep to the unit grid.
class ModuleTemplates {
public:
    static constexpr const char* kStraight = "ModuleStraight";
    static constexpr const char* kBendRight = "ModuleBendRight";
    static constexpr const char* kBendLeft = "ModuleBendLeft";
    static constexpr const char* kGap = "ModuleGap";
    static constexpr const char* kYard = "ModuleYard";

    // A module drawn as rows of cells, the far row first: '#' ground, 'g' ground with grass,
    // 'l' ground with leaves, 'S' a spire in an empty cell, anything else an empty cell. The
    // connectors lie at the given columns, counted from the left.
    struct Plan {
        std::string name;
        std::vector<std::string> rows;
        int previousColumn = 0;
        int nextColumn = 0;
    };

    // Registers the modules above; the strip's templates must be registered already.
    static void Register(TemplateRegistry& registry);
    // Every module's name, for a stitcher that uses them all.
    static const std::vector<std::string>& Names();

    static Template FromPlan(const Plan& plan, const TemplateRegistry& registry);
    static const std::vector<Plan>& Plans();
};
