/*
 * Answers questions about effect operations (name, kind of argument, operation by name) by
 * searching one constant table. The catalogue reader checks its input with these lookups. A new
 * operation therefore needs a row here besides its enumerator, and a case in
 * StoryEventPooler::RunEffect to do anything.
 */
#include "story/StoryEffect.h"

#include <array>

namespace {

struct OperationInfo {
    StoryEffect::Operation operation;
    std::string_view name;
    StoryEffect::Argument argument;
};

using Operation = StoryEffect::Operation;
using Argument = StoryEffect::Argument;

// The size has to grow with the rows. Too many rows do not compile, but too few leave a zeroed
// entry whose empty name would match an empty text in Named.
constexpr std::array<OperationInfo, 9> kOperations = {{
    {Operation::ADD_GOLD, "ADD_GOLD", Argument::Integer},
    {Operation::ADD_FOOD, "ADD_FOOD", Argument::Integer},
    {Operation::ADD_HEALTH_BYPERCENTAGE, "ADD_HEALTH_BYPERCENTAGE", Argument::Fraction},
    {Operation::ADD_HEALTH_TO_FULL, "ADD_HEALTH_TO_FULL", Argument::None},
    {Operation::ADD_HEALTH, "ADD_HEALTH", Argument::Integer},
    {Operation::DAMAGE_HEALTH, "DAMAGE_HEALTH", Argument::Integer},
    {Operation::ADD_HUNGER_TO_FULL, "ADD_HUNGER_TO_FULL", Argument::None},
    {Operation::START_HP_DEBUFF, "START_HP_DEBUFF", Argument::Integer},
    {Operation::ChoiceTest, "ChoiceTest", Argument::Text},
}};

const OperationInfo& InfoOf(Operation operation) {
    for (const OperationInfo& info : kOperations) {
        if (info.operation == operation) return info;
    }
    // Reached only for an operation without a row, which then passes for the last one, ChoiceTest.
    return kOperations.back();
}

}  // namespace

std::string_view StoryEffect::NameOf(Operation operation) {
    return InfoOf(operation).name;
}

StoryEffect::Argument StoryEffect::ArgumentOf(Operation operation) {
    return InfoOf(operation).argument;
}

std::optional<StoryEffect::Operation> StoryEffect::Named(std::string_view name) {
    for (const OperationInfo& info : kOperations) {
        if (info.name == name) return info.operation;
    }
    return std::nullopt;
}

std::string StoryEffect::AllNames() {
    std::string names;
    for (const OperationInfo& info : kOperations)
        names += (names.empty() ? "" : ", ") + std::string(info.name);
    return names;
}

bool StoryEffect::TakesNegative(Operation operation) {
    return operation == Operation::ADD_GOLD || operation == Operation::ADD_FOOD;
}
