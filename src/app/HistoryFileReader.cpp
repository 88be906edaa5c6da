/*
 * Turns a JSON array of runs into an in-memory history, all or nothing. The text is read, parsed
 * and checked to be a list, then its entries are read and added one by one in file order. The
 * first mistake ends the reading and drops what was built so far, and the file's path is put
 * before the message. An empty list is a valid, empty history.
 */
#include "app/HistoryFileReader.h"

#include <climits>
#include <vector>

#include "platform/system/InputFile.h"
#include "platform/system/JsonChecks.h"

namespace {

using Json = JsonChecks::Json;

// The first mistake of a run's fields; empty when it reads.
std::string ReadRun(const Json& entry, const std::string& where, RunRecord& run) {
    if (!entry.is_object()) return JsonChecks::Expected(where, "an object with the run's fields", entry);
    std::string error = JsonChecks::CheckFields(
        entry, where, {"distance", "gold", "level", "kills", "seed", "daily", "seconds", "cause", "when"});
    if (!error.empty()) return error;
    if (!entry.contains("distance"))
        return JsonChecks::Field(where, "distance") + ": missing; every run has one";
    // Pairs a field's name with the member it fills, so four fields share one check. A field left
    // out keeps the value the record started with; only "distance" was required above.
    for (auto [name, field] : {std::pair{"distance", &run.distance}, std::pair{"gold", &run.gold},
                               std::pair{"level", &run.level}, std::pair{"kills", &run.kills}}) {
        const auto value = entry.find(name);
        if (value == entry.end()) continue;
        // The range is checked in long long before the cast to int, so 3000000000 is refused
        // rather than cut down. An unsigned number of 2^63 or more turns negative in long long and
        // is caught by the test below 0.
        if (!value->is_number_integer() || value->get<long long>() < 0 || value->get<long long>() > INT_MAX)
            return JsonChecks::Expected(JsonChecks::Field(where, name), "a whole number, 0 or more", *value);
        *field = static_cast<int>(value->get<long long>());
    }
    if (const auto seed = entry.find("seed"); seed != entry.end()) {
        // The parser keeps whole numbers of 0 or more as unsigned, so -1 and 1.5 both fail here
        // while the full 64-bit range passes.
        if (!seed->is_number_unsigned())
            return JsonChecks::Expected(JsonChecks::Field(where, "seed"), "a whole number, 0 or more", *seed);
        run.seed = seed->get<uint64_t>();
    }
    if (const auto daily = entry.find("daily"); daily != entry.end()) {
        if (!daily->is_boolean())
            return JsonChecks::Expected(JsonChecks::Field(where, "daily"), "true or false", *daily);
        run.daily = daily->get<bool>();
    }
    if (const auto seconds = entry.find("seconds"); seconds != entry.end()) {
        if (!seconds->is_number() || seconds->get<double>() < 0.0)
            return JsonChecks::Expected(JsonChecks::Field(where, "seconds"), "a number of seconds, 0 or more",
                                        *seconds);
        run.seconds = seconds->get<double>();
    }
    for (auto [name, field] : {std::pair{"cause", &run.cause}, std::pair{"when", &run.when}}) {
        const auto value = entry.find(name);
        if (value == entry.end()) continue;
        if (!value->is_string())
            return JsonChecks::Expected(JsonChecks::Field(where, name), "a text", *value);
        *field = value->get<std::string>();
    }
    return {};
}

}  // namespace

HistoryFileReader::Result HistoryFileReader::Read(const std::string& path) {
    std::string text;
    std::string error;
    if (!InputFile::Read(path, text, error)) return {nullptr, error + "; expected a history file"};
    Json root;
    error = JsonChecks::Parse(text, path, root);
    if (!error.empty()) return {nullptr, error};
    if (!root.is_array())
        return {nullptr, path + ": " + JsonChecks::Expected("the file", "a list of runs", root)};
    auto history = std::make_unique<MemoryRunHistory>();
    for (size_t i = 0; i < root.size(); ++i) {
        RunRecord run;
        error = ReadRun(root[i], JsonChecks::Entry("", i), run);
        if (!error.empty()) return {nullptr, path + ": " + error};
        history->Add(run);
    }
    // The pointer is set only on this path, and it is what ok() goes by.
    return {std::move(history), {}};
}
