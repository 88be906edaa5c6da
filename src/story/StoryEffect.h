#pragma once

#include <optional>
#include <string>
#include <string_view>

// One bound call of a card or a choice: an effect operation of StoryEventPooler by name, with
// the one constant argument that operation takes.
class StoryEffect {
public:
    enum class Operation {
        ADD_GOLD,
        ADD_FOOD,
        ADD_HEALTH_BYPERCENTAGE,
        ADD_HEALTH_TO_FULL,
        ADD_HEALTH,
        DAMAGE_HEALTH,
        ADD_HUNGER_TO_FULL,
        START_HP_DEBUFF,
        ChoiceTest,
    };
    // The kind of argument an operation takes: none, a whole number, a fraction or a text.
    enum class Argument { None, Integer, Fraction, Text };

    Operation operation = Operation::ChoiceTest;
    int integerArgument = 0;
    float fractionArgument = 0.0f;
    std::string textArgument;

    static std::string_view NameOf(Operation operation);
    static Argument ArgumentOf(Operation operation);
    static std::optional<Operation> Named(std::string_view name);
    // Every operation name, comma-separated, for messages.
    static std::string AllNames();
    // Whether a whole-number argument may be negative: gold and food go both ways, the health
    // amounts and the drain time only up.
    static bool TakesNegative(Operation operation);
};
