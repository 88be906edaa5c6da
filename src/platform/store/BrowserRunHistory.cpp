/*
 * Keeps each run as a JSON item of its own in browser storage, named by a prefix and the run's id.
 * Open walks the stored keys, decodes the runs, sets unreadable ones aside under another key where
 * it may write, and reports each of those through tell. The readable runs, in id order, go into a
 * history that writes back to storage, or into a memory-only one when storage takes no writes.
 */
#include "platform/store/BrowserRunHistory.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/system/InputFile.h"

namespace {

constexpr const char* kSetAsidePrefix = "fogstep:unreadable:";

std::string ItemName(long long id) {
    return BrowserRunHistory::kItemPrefix + std::to_string(id);
}

std::optional<long long> IdOf(const std::string& item) {
    // The caller has already checked the prefix; substr would throw on a shorter item.
    const std::string digits = item.substr(std::string(BrowserRunHistory::kItemPrefix).size());
    long long id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole rest must be a positive number: an empty rest, '12x', '0', '-3' and a value too
    // large for long long are all refused.
    if (error != std::errc() || end != digits.data() + digits.size() || id <= 0) return std::nullopt;
    return id;
}

// The id is left out because the item's name carries it. The field names must match those Decode
// takes.
std::string Encode(const RunRecord& run) {
    const nlohmann::ordered_json fields = {
        {"played_at", run.when}, {"seed", run.seed},      {"daily", run.daily}, {"distance", run.distance},
        {"gold", run.gold},      {"level", run.level},    {"kills", run.kills}, {"seconds", run.seconds},
        {"cause", run.cause},    {"records", run.records}};
    return fields.dump();
}

// A field of a newer version is left alone; a field of ours of the wrong kind makes the run unreadable.
std::optional<RunRecord> Decode(long long id, const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // is refused next.
    const nlohmann::json fields = nlohmann::json::parse(text, nullptr, false);
    if (!fields.is_object()) return std::nullopt;
    RunRecord run;
    run.id = id;
    bool readable = true;
    // A missing field keeps RunRecord's default. The kind is checked before the conversion, since
    // get throws on a mismatch such as text for a number.
    const auto take = [&](const char* name, auto& field, auto isKind) {
        const auto found = fields.find(name);
        if (found == fields.end()) return;
        if (!isKind(*found)) {
            readable = false;
            return;
        }
        field = found->template get<std::remove_reference_t<decltype(field)>>();
    };
    const auto isText = [](const nlohmann::json& value) { return value.is_string(); };
    // This goes by how the number is written: 12 passes, 12.0 does not.
    const auto isWhole = [](const nlohmann::json& value) { return value.is_number_integer(); };
    const auto isNumber = [](const nlohmann::json& value) { return value.is_number(); };
    const auto isSwitch = [](const nlohmann::json& value) { return value.is_boolean(); };
    take("played_at", run.when, isText);
    // A negative seed makes the run unreadable rather than being converted.
    take("seed", run.seed, [](const nlohmann::json& value) { return value.is_number_unsigned(); });
    take("daily", run.daily, isSwitch);
    take("distance", run.distance, isWhole);
    take("gold", run.gold, isWhole);
    take("level", run.level, isWhole);
    take("kills", run.kills, isWhole);
    take("seconds", run.seconds, isNumber);
    take("cause", run.cause, isText);
    take("records", run.records, isWhole);
    if (!readable) return std::nullopt;
    return run;
}

}  // namespace

std::unique_ptr<RunHistory> BrowserRunHistory::Open(BrowserStorage& storage, bool writable,
                                                    const std::string& reason, const Tell& tell) {
    std::vector<std::string> keys;
    std::string failure;
    std::vector<RunRecord> runs;
    storage.Keys(keys, failure);
    const std::string timestamp = RunHistory::UtcNow();
    // The keys were copied out beforehand, so moving items inside the loop does not disturb the
    // walk.
    for (const std::string& item : keys) {
        std::optional<std::string> text;
        const std::optional<long long> id = item.starts_with(kItemPrefix) ? IdOf(item) : std::nullopt;
        // Items of other kinds share the storage and are passed over silently, as is one that
        // cannot be fetched.
        if (!id || !storage.GetItem(item, text, failure) || !text) continue;
        if (std::optional<RunRecord> run = Decode(*id, *text)) {
            runs.push_back(std::move(*run));
            continue;
        }
        const std::string aside = kSetAsidePrefix + timestamp + ":run:" + std::to_string(*id);
        // The original is removed only once the copy is stored, and without write access neither
        // step is tried.
        const bool moved =
            writable && storage.SetItem(aside, *text, failure) && storage.RemoveItem(item, failure);
        tell("Run " + std::to_string(*id) + " of the history in 'localStorage' holds " +
             InputFile::Quote(*text, 40) + ", which is not a run this game can read; " +
             (moved ? "it is kept under '" + aside + "'" : std::string("the storage keeps it as it is")) +
             ".");
    }
    // Keys come in no promised order, and as text 10 would stand before 9.
    std::sort(runs.begin(), runs.end(), [](const RunRecord& a, const RunRecord& b) { return a.id < b.id; });
    if (!writable) return std::make_unique<MemoryRunHistory>(std::move(runs), reason);
    std::unique_ptr<BrowserRunHistory> history(new BrowserRunHistory(storage));
    history->runs_ = std::move(runs);
    return history;
}

bool BrowserRunHistory::Save(const RunRecord& run, const std::vector<long long>& forgotten,
                             std::string& failure) {
    // Written first, so that when storage refuses the new run no older one has been removed.
    if (!storage_.SetItem(ItemName(run.id), Encode(run), failure)) return false;
    for (long long id : forgotten) {
        // A false from here leaves the new run stored and the remaining ids in place.
        if (!storage_.RemoveItem(ItemName(id), failure)) return false;
    }
    return true;
}
