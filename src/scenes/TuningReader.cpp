/*
 * Turns the tuning file into a Tuning, checking each number against a range as it is copied. Text
 * goes from Read to Parse, then ReadTuning walks the JSON section by section, each one wrapped in
 * a Fields that knows its place in the file. Errors travel back up as strings, an empty one
 * meaning success, and only the first mistake is reported. A caller gets a complete tuning or an
 * error, not a half-filled tuning.
 */
#include "scenes/TuningReader.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/system/AssetDirectory.h"
#include "platform/system/InputFile.h"
#include "platform/system/JsonChecks.h"

namespace {

using Json = JsonChecks::Json;

// Generous bounds: they refuse what would break the game (a negative count, a row width the pool
// cannot hold), not what would merely play badly.
constexpr long long kMostRows = 1000000;
constexpr long long kMostAmount = 1000000;
constexpr double kMostSeconds = 3600.0;
constexpr double kMostCells = 100.0;
constexpr long long kWidestRow = 40;

// The fields of one object of the file. The first mistake found is kept and every later read is
// skipped, so a section reads as a list of its fields.
class Fields {
public:
    // The object is held by reference, so it must outlive this Fields. A value that is not an
    // object records its mistake at once, which keeps Find from looking anything up in it.
    Fields(const Json& object, std::string where, std::initializer_list<std::string_view> known)
        : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) {
            error_ = JsonChecks::Expected(Label(), "an object with its fields", object_);
            return;
        }
        error_ = JsonChecks::CheckFields(object_, where_, known);
    }

    // A missing or refused value leaves out as it was, so success shows only in Error. 5.0 is
    // refused where 5 passes, because the parser holds it as a floating-point number.
    void Int(std::string_view field, long long least, long long most, int& out) {
        const Json* value = Find(field, "a whole number");
        if (!value) return;
        if (!value->is_number_integer() || value->get<long long>() < least ||
            value->get<long long>() > most) {
            Refuse(field, "a whole number from " + std::to_string(least) + " to " + std::to_string(most),
                   *value);
            return;
        }
        // Loses nothing: the upper bounds passed in are at most 1000000, which fits an int.
        out = static_cast<int>(value->get<long long>());
    }

    // A number above `least` when `above` is set, else from it.
    void Number(std::string_view field, double least, double most, float& out, bool above = false) {
        const Json* value = Find(field, "a number");
        if (!value) return;
        // The type is tested first because get would throw on a string. With least at 0, a value
        // of 0 passes only when above is not set.
        const bool inRange = value->is_number() &&
                             (above ? value->get<double>() > least : value->get<double>() >= least) &&
                             value->get<double>() <= most;
        if (!inRange) {
            Refuse(field,
                   above ? "a number above " + Shown(least) + " and at most " + Shown(most)
                         : "a number from " + Shown(least) + " to " + Shown(most),
                   *value);
            return;
        }
        out = value->get<float>();
    }

    void Fraction(std::string_view field, float& out) { Number(field, 0.0, 1.0, out); }

    // [at the start of the danger curve, at its top], each a fraction.
    void ChanceRange(std::string_view field, Vec2& out) {
        const Json* value = Find(field, "[chance at no danger, chance at full danger]");
        if (!value) return;
        const auto fraction = [](const Json& v) {
            return v.is_number() && v.get<double>() >= 0.0 && v.get<double>() <= 1.0;
        };
        // The size is checked before the elements are reached. The two chances need not rise, so
        // [0.3, 0.1] is accepted.
        if (!value->is_array() || value->size() != 2 || !fraction((*value)[0]) || !fraction((*value)[1])) {
            Refuse(field, "[chance at no danger, chance at full danger], each from 0 to 1", *value);
            return;
        }
        out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
    }

    // A nested object, or null once a mistake is found.
    const Json* Object(std::string_view field) { return Find(field, "an object with its fields"); }
    // An empty list passes; the elements are left for the caller to check.
    const Json* List(std::string_view field, size_t most, const std::string& what) {
        const Json* value = Find(field, what);
        if (value && (!value->is_array() || value->size() > most)) {
            Refuse(field, what, *value);
            return nullptr;
        }
        return value;
    }

    std::string Place(std::string_view field) const { return JsonChecks::Field(where_, field); }
    // Takes the first mistake of a nested section.
    void Keep(const std::string& error) {
        // An empty string from a section that went well changes nothing, and a second mistake is
        // dropped.
        if (error_.empty()) error_ = error;
    }
    void Refuse(std::string_view field, const std::string& what, const Json& got) {
        Keep(JsonChecks::Expected(Place(field), what, got));
    }
    const std::string& Error() const { return error_; }

private:
    // The other reads all start here, which is how the first mistake stops the rest. A missing
    // field is a mistake too, so no setting falls back silently to a default. The pointer returned
    // points into object_.
    const Json* Find(std::string_view field, const std::string& what) {
        if (!error_.empty()) return nullptr;
        const auto found = object_.find(field);
        if (found == object_.end()) {
            error_ = Place(field) + ": missing; expected " + what;
            return nullptr;
        }
        return &*found;
    }
    std::string Label() const { return where_.empty() ? "the tuning" : where_; }
    // Shows a whole bound without a decimal part: 3600.0 becomes 3600, while 0.5 goes through the
    // JSON writer and stays 0.5.
    static std::string Shown(double number) {
        const auto whole = static_cast<long long>(number);
        return static_cast<double>(whole) == number ? std::to_string(whole) : Json(number).dump();
    }

    const Json& object_;
    std::string where_;
    std::string error_;
};

// Shared by holes, enemies and traps, so the Fields of each has to list both names as known.
void ReadPlacing(Fields& fields, Tuning::Hazard& out) {
    fields.Int("firstRow", 0, kMostRows, out.firstRow);
    fields.ChanceRange("chance", out.chance);
}

// Unlike ReadPlacing, chance is a single number here, not a pair along the danger curve.
std::string ReadPickup(const Json& object, const std::string& where, Tuning::Pickup& out) {
    Fields fields(object, where, {"firstRow", "chance"});
    fields.Int("firstRow", 0, kMostRows, out.firstRow);
    fields.Fraction("chance", out.chance);
    return fields.Error();
}

std::string ReadWorld(const Json& object, Tuning::World& out) {
    Fields world(
        object, "world",
        {"rowWidth", "objectsIntensity", "holes", "berryBushes", "ketupats", "coins", "restInterval"});
    // Object only finds the value; whether it really is an object is checked by the Fields built
    // on it.
    if (const Json* width = world.Object("rowWidth")) {
        Fields row(*width, world.Place("rowWidth"), {"min", "max"});
        row.Int("min", 2, kWidestRow, out.minWidth);
        row.Int("max", 2, kWidestRow, out.maxWidth);
        // Compared only once both ends are good, since a refused one would still be 0 and cause a
        // false complaint. With min 8 and max 6 the message asks for at least 8. By now max is
        // known to exist, so at cannot throw.
        if (row.Error().empty() && out.maxWidth < out.minWidth)
            row.Refuse("max", "a whole number of at least min (" + std::to_string(out.minWidth) + ")",
                       width->at("max"));
        // The nested Fields has an error of its own, which would be lost without this.
        world.Keep(row.Error());
    }
    world.Fraction("objectsIntensity", out.objectsIntensity);
    if (const Json* holes = world.Object("holes")) {
        Fields fields(*holes, world.Place("holes"), {"firstRow", "chance"});
        ReadPlacing(fields, out.holes);
        world.Keep(fields.Error());
    }
    if (const Json* bushes = world.Object("berryBushes"))
        world.Keep(ReadPickup(*bushes, world.Place("berryBushes"), out.berryBushes));
    if (const Json* ketupats = world.Object("ketupats"))
        world.Keep(ReadPickup(*ketupats, world.Place("ketupats"), out.ketupats));
    if (const Json* coins = world.Object("coins"))
        world.Keep(ReadPickup(*coins, world.Place("coins"), out.coins));
    world.Int("restInterval", 0, kMostRows, out.restInterval);
    return world.Error();
}

// Health must be at least 1 and waitTime above 0, while attackPower, chaseDistance and experience
// may be 0.
void ReadEnemyStats(Fields& fields, Tuning::EnemyKind& out) {
    ReadPlacing(fields, out.placing);
    fields.Int("health", 1, kMostAmount, out.health);
    fields.Int("attackPower", 0, kMostAmount, out.attackPower);
    fields.Number("waitTime", 0.0, kMostSeconds, out.waitTime, true);
    fields.Number("chaseDistance", 0.0, kMostCells, out.chaseDistance);
    fields.Int("experience", 0, kMostAmount, out.experience);
}

std::string ReadEnemyKind(const Json& object, const std::string& where, Tuning::EnemyKind& out) {
    Fields fields(object, where,
                  {"firstRow", "chance", "health", "attackPower", "waitTime", "chaseDistance", "experience"});
    ReadEnemyStats(fields, out);
    return fields.Error();
}

// Reads the common stats plus a nested shot, which goes to a separate struct because EnemyKind has
// no field for it. The shot's waitTime is a second value beside the spitter's own.
std::string ReadSpitter(const Json& object, const std::string& where, Tuning::EnemyKind& out,
                        Tuning::Shot& shot) {
    Fields fields(
        object, where,
        {"firstRow", "chance", "health", "attackPower", "waitTime", "chaseDistance", "experience", "shot"});
    ReadEnemyStats(fields, out);
    if (const Json* shotObject = fields.Object("shot")) {
        Fields shotFields(*shotObject, fields.Place("shot"), {"damage", "reach", "waitTime"});
        shotFields.Int("damage", 0, kMostAmount, shot.damage);
        shotFields.Number("reach", 0.0, kMostCells, shot.reach);
        shotFields.Number("waitTime", 0.0, kMostSeconds, shot.waitTime, true);
        fields.Keep(shotFields.Error());
    }
    return fields.Error();
}

// Appends the steps in the file's order and stops at the first bad one. The steps before it stay
// in out, but Parse then discards the whole tuning.
std::string ReadStrengthSteps(const Json& list, const std::string& where,
                              std::vector<EnemyStrengthStep>& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        EnemyStrengthStep step;
        int beyondRow = 0;
        Fields fields(list[i], JsonChecks::Entry(where, i), {"beyondRow", "healthFactor", "attackBonus"});
        fields.Int("beyondRow", 0, kMostRows, beyondRow);
        fields.Int("healthFactor", 1, 1000, step.healthFactor);
        fields.Int("attackBonus", 0, kMostAmount, step.attackBonus);
        if (!fields.Error().empty()) return fields.Error();
        // Exact, because a float holds whole numbers up to 16777216 and beyondRow stops at
        // 1000000.
        step.beyondZ = static_cast<float>(beyondRow);
        out.push_back(step);
    }
    return {};
}

std::string ReadEnemies(const Json& object, Tuning::Enemies& out) {
    Fields enemies(object, "enemies", {"beetle", "spitter", "brute", "strengthByRow"});
    // Once one kind fails, Object returns null for those after it, so their readers do not run.
    if (const Json* beetle = enemies.Object("beetle"))
        enemies.Keep(ReadEnemyKind(*beetle, enemies.Place("beetle"), out.beetle));
    if (const Json* spitter = enemies.Object("spitter"))
        enemies.Keep(ReadSpitter(*spitter, enemies.Place("spitter"), out.spitter, out.spit));
    if (const Json* brute = enemies.Object("brute"))
        enemies.Keep(ReadEnemyKind(*brute, enemies.Place("brute"), out.brute));
    // Serves both messages List can give, for a missing list and for one of the wrong type or
    // length, so it shows a sample step.
    const std::string stepsWhat =
        "a list of up to " + std::to_string(TuningReader::kMostStrengthSteps) +
        " steps such as {\"beyondRow\": 100, \"healthFactor\": 2, \"attackBonus\": 0}";
    if (const Json* steps = enemies.List("strengthByRow", TuningReader::kMostStrengthSteps, stepsWhat))
        enemies.Keep(ReadStrengthSteps(*steps, enemies.Place("strengthByRow"), out.strengthByRow));
    return enemies.Error();
}

// Kept apart from ReadTrap so that the arrow towers, whose Fields knows a fourth name, can share
// these three.
void ReadTrapFields(Fields& fields, Tuning::Trap& out) {
    ReadPlacing(fields, out.placing);
    fields.Int("damage", 0, kMostAmount, out.damage);
}

std::string ReadTrap(const Json& object, const std::string& where, Tuning::Trap& out) {
    Fields fields(object, where, {"firstRow", "chance", "damage"});
    ReadTrapFields(fields, out);
    return fields.Error();
}

// Takes the whole Traps because volleySeconds is stored beside the arrow towers' Trap, not inside
// it.
std::string ReadArrowTowers(const Json& object, const std::string& where, Tuning::Traps& out) {
    Fields fields(object, where, {"firstRow", "chance", "damage", "volleySeconds"});
    ReadTrapFields(fields, out.arrowTowers);
    fields.Number("volleySeconds", 0.0, kMostSeconds, out.volleySeconds, true);
    return fields.Error();
}

std::string ReadTraps(const Json& object, Tuning::Traps& out) {
    Fields traps(object, "traps", {"spikes", "arrowTowers", "flameThrowers"});
    if (const Json* spikes = traps.Object("spikes"))
        traps.Keep(ReadTrap(*spikes, traps.Place("spikes"), out.spikes));
    if (const Json* towers = traps.Object("arrowTowers"))
        traps.Keep(ReadArrowTowers(*towers, traps.Place("arrowTowers"), out));
    if (const Json* throwers = traps.Object("flameThrowers"))
        traps.Keep(ReadTrap(*throwers, traps.Place("flameThrowers"), out.flameThrowers));
    return traps.Error();
}

// The file nests the upgrades, but their gains are stored flat in Survival. startingHealth,
// mealFood and firstLevelExperience start at 1; hungerSeconds must be above 0, while mealSeconds
// may be 0.
std::string ReadSurvival(const Json& object, Tuning::Survival& out) {
    Fields survival(
        object, "survival",
        {"startingHealth", "hungerSeconds", "mealSeconds", "mealFood", "firstLevelExperience", "upgrades"});
    survival.Int("startingHealth", 1, kMostAmount, out.startingHealth);
    survival.Number("hungerSeconds", 0.0, kMostSeconds, out.hungerSeconds, true);
    survival.Number("mealSeconds", 0.0, kMostSeconds, out.mealSeconds);
    survival.Int("mealFood", 1, kMostAmount, out.mealFood);
    survival.Int("firstLevelExperience", 1, kMostAmount, out.firstLevelExperience);
    if (const Json* upgrades = survival.Object("upgrades")) {
        Fields gains(*upgrades, survival.Place("upgrades"), {"vitality", "enduranceSeconds", "strength"});
        gains.Int("vitality", 0, kMostAmount, out.vitalityGain);
        // Whole seconds here, so the limit for times is converted, giving 0 to 3600.
        gains.Int("enduranceSeconds", 0, static_cast<long long>(kMostSeconds), out.enduranceSeconds);
        gains.Int("strength", 0, kMostAmount, out.strengthGain);
        survival.Keep(gains.Error());
    }
    return survival.Error();
}

// Sections are read in a fixed order, so with mistakes in both enemies and survival only the one
// in enemies is reported. The empty place marks the top of the file, which Label calls "the
// tuning".
std::string ReadTuning(const Json& root, Tuning& out) {
    Fields top(root, "", {"world", "enemies", "traps", "survival"});
    if (const Json* world = top.Object("world")) top.Keep(ReadWorld(*world, out.world));
    if (const Json* enemies = top.Object("enemies")) top.Keep(ReadEnemies(*enemies, out.enemies));
    if (const Json* traps = top.Object("traps")) top.Keep(ReadTraps(*traps, out.traps));
    if (const Json* survival = top.Object("survival")) top.Keep(ReadSurvival(*survival, out.survival));
    return top.Error();
}

}  // namespace

// A failed read returns before any parsing, with a null tuning beside the error.
TuningReader::Result TuningReader::Read(const std::string& path) {
    std::string text;
    std::string error;
    if (!InputFile::Read(path, text, error)) return {nullptr, error + "; expected a tuning file"};
    return Parse(text, path);
}

// Works on text already in memory; fileName is not opened, only used in messages and kept as the
// tuning's source.
TuningReader::Result TuningReader::Parse(std::string_view text, const std::string& fileName) {
    Json root;
    if (std::string error = JsonChecks::Parse(text, fileName, root); !error.empty()) return {nullptr, error};
    auto tuning = std::make_shared<Tuning>();
    // ReadTuning knows only places inside the file, so the file's name is put in front here;
    // JsonChecks::Parse above was given the name itself.
    if (std::string error = ReadTuning(root, *tuning); !error.empty())
        return {nullptr, fileName + ": " + error};
    tuning->file = fileName;
    return {tuning, {}};
}

std::string TuningReader::DefaultFile() {
    return AssetDirectory::File("tuning.json");
}

// Ends the program rather than return null, because a caller such as SceneRegistry dereferences
// the result without a check.
std::shared_ptr<const Tuning> TuningReader::Shipped() {
    Result shipped = Read(DefaultFile());
    if (!shipped.ok()) {
        std::fprintf(stderr, "fogstep: %s\n", shipped.error.c_str());
        std::abort();
    }
    return shipped.tuning;
}
