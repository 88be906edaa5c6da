/*
 * Collects the game's templates in a map from name to builder and looks them up again. Game fills
 * a registry by calling each group's Register, which goes through Add; Find and Require read it
 * back. A repeated name or a missing required one prints a message and aborts, while Find leaves a
 * missing name to its caller.
 */
#include "scenes/templates/TemplateRegistry.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/InputFile.h"
#include "scenes/Tuning.h"
#include "scenes/templates/CharacterTemplates.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/templates/HexTemplates.h"
#include "scenes/templates/ModuleTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/StoryTemplates.h"
#include "scenes/templates/SurvivalTemplates.h"
#include "scenes/templates/TrapTemplates.h"
#include "scenes/templates/WorldTemplates.h"

namespace {

[[noreturn]] void StopWith(const std::string& message) {
    std::fprintf(stderr, "fogstep: %s\n", message.c_str());
    std::abort();
}

}  // namespace

// The tuning must not be null, since the enemy and trap groups read through it. It is stored
// before they run, and the parameter is empty after the move. World templates go first because the
// modules require them while registering.
TemplateRegistry TemplateRegistry::Game(std::shared_ptr<const Tuning> tuning) {
    TemplateRegistry registry;
    registry.tuning_ = std::move(tuning);
    WorldTemplates::Register(registry);
    PlayerTemplates::Register(registry);
    CharacterTemplates::Register(registry);
    ModuleTemplates::Register(registry);
    HexTemplates::Register(registry);
    StoryTemplates::Register(registry);
    SurvivalTemplates::Register(registry);
    EnemyTemplates::Register(registry, registry.tuning_->enemies);
    TrapTemplates::Register(registry, registry.tuning_->traps);
    return registry;
}

void TemplateRegistry::Add(const std::string& name, Template source) {
    // emplace leaves an existing entry untouched and reports false, which is how a duplicate is
    // noticed.
    if (!templates_.emplace(name, std::move(source)).second) {
        StopWith("the template name '" + name + "' is registered twice");
    }
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    auto found = templates_.find(name);
    // The pointer leads into the map: adding more templates keeps it valid, but it must not
    // outlive the registry's entries.
    return found == templates_.end() ? nullptr : &found->second;
}

const Template& TemplateRegistry::Require(std::string_view name) const {
    const Template* found = Find(name);
    if (!found) StopWith(MissingNameError(name));
    return *found;
}

std::vector<std::string> TemplateRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : templates_) names.push_back(name);
    return names;
}

std::string TemplateRegistry::MissingNameError(std::string_view name) const {
    std::string known;
    // The separator goes before each name but the first, giving for example "A, B".
    for (const std::string& each : Names()) known += (known.empty() ? "" : ", ") + each;
    return "there is no template named " + InputFile::Quote(name) + "; the templates are " + known;
}
