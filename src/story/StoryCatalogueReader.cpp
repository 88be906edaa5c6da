/*
 * Turns the text of a story catalogue into a list of StoryEvent, going down from the root object
 * through events and units to single effects. Each reader takes a JSON value, the place of that
 * value for messages and an object to fill, and returns an error text that is empty on success.
 * The first error ends the whole read: the callers hand it up, Parse puts the file name in front,
 * and the result then carries no events. Every event, unit and effect is built as a local and
 * moved into its list only after it has passed, so a half-read one never gets out.
 */
#include "story/StoryCatalogueReader.h"

#include <nlohmann/json.hpp>

#include "platform/system/InputFile.h"
#include "platform/system/JsonChecks.h"
#include "story/CardFace.h"

namespace {

using Json = JsonChecks::Json;
using Presentation = StoryCatalogueReader::Presentation;

// A text field; required ones may not be missing or empty.
std::string ReadText(const Json& object, const std::string& where, const char* field, bool required,
                     std::string& target) {
    const std::string place = where + "." + field;
    // An absent optional field leaves target as it was, which is empty for a fresh ChoiceUnit. A
    // field present as null is not absent: it fails the string check below.
    if (!object.contains(field)) return required ? place + ": missing; expected a text" : std::string();
    const Json& value = object.at(field);
    if (!value.is_string()) return JsonChecks::Expected(place, "a text", value);
    target = value.get<std::string>();
    if (required && target.empty()) return place + ": expected a text that is not empty";
    return {};
}

// Built from kFaces, the same list IsFace searches, so the message cannot drift from the check.
std::string FacesList() {
    std::string faces;
    for (std::string_view face : CardFace::kFaces) faces += (faces.empty() ? "" : ", ") + std::string(face);
    return faces;
}

// Checks the argument against what effect.operation takes, so the caller has to set the operation
// first. Only the field of the matching kind is written; the other two keep their defaults.
std::string ReadArgument(const Json& entry, const std::string& where, StoryEffect& effect) {
    using Argument = StoryEffect::Argument;
    const std::string place = where + ".argument";
    const std::string name(StoryEffect::NameOf(effect.operation));
    const Argument kind = StoryEffect::ArgumentOf(effect.operation);
    // A null argument counts as not given: ADD_HEALTH_TO_FULL with null is accepted, while
    // ADD_GOLD with null is reported as missing.
    const bool given = entry.contains("argument") && !entry.at("argument").is_null();
    if (kind == Argument::None) {
        return given ? place + ": " + name + " takes no argument, got " +
                           JsonChecks::Shown(entry.at("argument"))
                     : "";
    }
    if (!given) return place + ": missing; " + name + " takes one";
    const Json& value = entry.at("argument");
    switch (kind) {
        case Argument::Integer: {
            // The type is tested before the value is fetched, and the range in 64 bits before the
            // narrowing to int, so 3000000000 is refused instead of wrapping. 5.0 is refused too,
            // because the JSON library holds it as a floating-point number.
            const bool whole = value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
                               value.get<long long>() <= INT32_MAX;
            if (!whole) return JsonChecks::Expected(place, "a whole number for " + name, value);
            effect.integerArgument = value.get<int>();
            // The sign depends on the operation: -5 passes for ADD_GOLD but not for DAMAGE_HEALTH.
            // The field is already written by then, but the error makes the caller drop the whole
            // effect.
            if (effect.integerArgument < 0 && !StoryEffect::TakesNegative(effect.operation))
                return JsonChecks::Expected(place, "a whole number of 0 or more for " + name, value);
            return {};
        }
        case Argument::Fraction:
            // Both ends are allowed, and a plain 0 or 1 passes as well since is_number also covers
            // whole numbers. A quarter has to be written 0.25; 25 is refused.
            if (!value.is_number() || value.get<double>() < 0.0 || value.get<double>() > 1.0)
                return JsonChecks::Expected(place, "a fraction from 0 to 1 for " + name + ", such as 0.25",
                                            value);
            effect.fractionArgument = value.get<float>();
            return {};
        // The text may be empty, unlike a required field in ReadText.
        case Argument::Text:
            if (!value.is_string()) return JsonChecks::Expected(place, "a text for " + name, value);
            effect.textArgument = value.get<std::string>();
            return {};
        // Already answered before the switch; listed so that the switch names every kind.
        case Argument::None:
            break;
    }
    return {};
}

std::string ReadEffect(const Json& entry, const std::string& where, StoryEffect& effect) {
    if (!entry.is_object())
        return JsonChecks::Expected(where, "an object such as {\"effect\": \"ADD_GOLD\", \"argument\": 5}",
                                    entry);
    if (std::string error = JsonChecks::CheckFields(entry, where, {"effect", "argument"}); !error.empty())
        return error;
    const std::string place = where + ".effect";
    if (!entry.contains("effect")) return place + ": missing; expected one of " + StoryEffect::AllNames();
    const Json& name = entry.at("effect");
    // A value that is not a string becomes nullopt, so a wrong type and an unknown name share one
    // message. The match is exact: add_gold in lower case is unknown.
    std::optional<StoryEffect::Operation> operation =
        name.is_string() ? StoryEffect::Named(name.get<std::string>()) : std::nullopt;
    if (!operation) return JsonChecks::Expected(place, "one of " + StoryEffect::AllNames(), name);
    // Has to come before ReadArgument, which picks the expected kind of argument by it.
    effect.operation = *operation;
    return ReadArgument(entry, where, effect);
}

// isCard decides which field is required: the face for a card, the title for a choice. Both need
// an outcome, and neither needs effects.
std::string ReadUnit(const Json& entry, const std::string& where, bool isCard, ChoiceUnit& unit) {
    if (!entry.is_object()) return JsonChecks::Expected(where, "an object with the unit's fields", entry);
    if (std::string error = JsonChecks::CheckFields(entry, where, {"title", "face", "effects", "outcome"});
        !error.empty())
        return error;
    if (std::string error = ReadText(entry, where, "title", !isCard, unit.choiceTitle); !error.empty())
        return error;
    if (std::string error = ReadText(entry, where, "face", isCard, unit.choiceImage); !error.empty())
        return error;
    // Holds for a choice too: it may leave the face out or empty, but one that it names must be in
    // kFaces. A filled choiceImage means that the field was present, so entry.at finds it.
    if (!unit.choiceImage.empty() && !CardFace::IsFace(unit.choiceImage))
        return JsonChecks::Expected(where + ".face", "one of " + FacesList(), entry.at("face"));
    if (std::string error = ReadText(entry, where, "outcome", true, unit.choiceEffectMessage); !error.empty())
        return error;
    // Leaving the field out gives a unit with no effects, the same as an empty list. A null is not
    // the same and fails the array check.
    if (!entry.contains("effects")) return {};
    const Json& effects = entry.at("effects");
    if (!effects.is_array()) return JsonChecks::Expected(where + ".effects", "a list of effects", effects);
    for (size_t i = 0; i < effects.size(); ++i) {
        // A new effect for each entry, so that no argument of one carries over into the next.
        StoryEffect effect;
        if (std::string error = ReadEffect(effects[i], JsonChecks::Entry(where + ".effects", i), effect);
            !error.empty())
            return error;
        unit.choiceEffect.push_back(std::move(effect));
    }
    return {};
}

std::string ReadNarration(const Json& entry, const std::string& where, StoryEvent& event) {
    const std::string place = where + ".narration";
    if (!entry.contains("narration")) return place + ": missing; expected a list of lines";
    const Json& lines = entry.at("narration");
    if (!lines.is_array() || lines.empty())
        return JsonChecks::Expected(place, "a list of at least one line", lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].is_string())
            return JsonChecks::Expected(JsonChecks::Entry(place, i), "a text", lines[i]);
        event.dialogues.push_back(lines[i].get<std::string>());
    }
    // Only the first line must have text, as it is the one shown; later lines may be empty. The
    // check above for an empty list is what makes front() valid here.
    if (event.dialogues.front().empty())
        return JsonChecks::Entry(place, 0) + ": expected a line that is not empty";
    return {};
}

std::string ReadUnits(const Json& entry, const std::string& where, Presentation presentation,
                      StoryEvent& event) {
    const std::string place = where + ".units";
    // The count must match exactly, because unit i belongs to card i or choice i. With the default
    // Presentation, a card event with three units gets "expected 4 units, one per card, got 3".
    const size_t wanted = event.isCard ? presentation.cards : presentation.choices;
    const std::string what =
        std::to_string(wanted) + (event.isCard ? " units, one per card" : " units, one per choice");
    if (!entry.contains("units")) return place + ": missing; expected " + what;
    const Json& units = entry.at("units");
    if (!units.is_array()) return JsonChecks::Expected(place, "a list of " + what, units);
    if (units.size() != wanted) return place + ": expected " + what + ", got " + std::to_string(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        ChoiceUnit unit;
        if (std::string error = ReadUnit(units[i], JsonChecks::Entry(place, i), event.isCard, unit);
            !error.empty())
            return error;
        event.availableChoices.push_back(std::move(unit));
    }
    return {};
}

std::string ReadEvent(const Json& entry, size_t index, Presentation presentation, StoryEvent& event) {
    std::string where = JsonChecks::Entry("events", index);
    if (!entry.is_object()) return JsonChecks::Expected(where, "an object with the event's fields", entry);
    // From here on messages give the event's name beside its index. A missing name or one of
    // another type leaves the index alone and is reported by ReadText below.
    if (entry.contains("name") && entry.at("name").is_string())
        where += " (" + InputFile::Quote(entry.at("name").get<std::string>()) + ")";
    if (std::string error = JsonChecks::CheckFields(entry, where, {"name", "kind", "narration", "units"});
        !error.empty())
        return error;
    if (std::string error = ReadText(entry, where, "name", true, event.eventName); !error.empty())
        return error;
    // A missing kind becomes a JSON null, which equals neither word, so a missing and a wrong kind
    // take the same path.
    const Json kind = entry.value("kind", Json());
    if (kind != "card" && kind != "choice")
        return JsonChecks::Expected(where + ".kind", "\"card\" or \"choice\"", kind);
    // Must be set before ReadUnits, which takes from it both the number of units and the fields
    // each one needs.
    event.isCard = kind == "card";
    if (std::string error = ReadNarration(entry, where, event); !error.empty()) return error;
    return ReadUnits(entry, where, presentation, event);
}

}  // namespace

StoryCatalogueReader::Result StoryCatalogueReader::Read(const std::string& path, Presentation presentation) {
    std::string text;
    std::string error;
    // A file that cannot be read never gets to Parse; the reason from InputFile is kept and the
    // expected kind of file added.
    if (!InputFile::Read(path, text, error)) return {nullptr, error + "; expected a story catalogue file"};
    return Parse(text, path, presentation);
}

StoryCatalogueReader::Result StoryCatalogueReader::Parse(std::string_view text, const std::string& fileName,
                                                         Presentation presentation) {
    Json root;
    // Returned without the prefix that fail adds, since JsonChecks::Parse is handed the file name
    // itself.
    if (std::string error = JsonChecks::Parse(text, fileName, root); !error.empty()) return {nullptr, error};
    auto fail = [&fileName](const std::string& error) { return Result{nullptr, fileName + ": " + error}; };
    if (!root.is_object()) return fail(JsonChecks::Expected("the file", "an object with \"events\"", root));
    if (std::string error = JsonChecks::CheckFields(root, "the file", {"events"}); !error.empty())
        return fail(error);
    const Json events = root.value("events", Json());
    // A missing list arrives as null and fails like an empty one, so a successful result holds at
    // least one event.
    if (!events.is_array() || events.empty())
        return fail(JsonChecks::Expected("events", "a list of at least one event", events));
    // Filled here as a mutable list, then handed out as a pointer to const, so that its holders
    // can share it but not change it through the result.
    auto catalogue = std::make_shared<std::vector<StoryEvent>>();
    for (size_t i = 0; i < events.size(); ++i) {
        StoryEvent event;
        if (std::string error = ReadEvent(events[i], i, presentation, event); !error.empty())
            return fail(error);
        catalogue->push_back(std::move(event));
    }
    return {catalogue, {}};
}
