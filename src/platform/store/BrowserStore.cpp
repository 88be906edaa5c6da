#include "platform/store/BrowserStore.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/Saturating.h"
#include "platform/store/BrowserLastRun.h"
#include "platform/store/BrowserRunHistory.h"
#include "platform/system/InputFile.h"

namespace {

// Every value of the game is an item whose key starts so; other items are left alone.
constexpr const char* kItemPrefix = "fogstep.";
// Written at every opening: it marks the layout of the items and proves that writes are taken.
constexpr const char* kLayoutItem = "fogstep:layout";
constexpr const char* kLayoutVersion = "1";
// A value of neither kind moves here, followed by the time it was found and its own key.
constexpr const char* kSetAsidePrefix = "fogstep:unreadable:";
// The values of a write of several at once, as lines of item name and value, while it is under way.
constexpr const char* kTogetherItem = "fogstep:together";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kOnlyKinds = "which this game does not read (only 'int' and 'float')";

// Bytes outside printable ASCII (and the escape itself) travel as %XX, so any key round-trips
// through the browser's text strings.
std::string ItemName(const std::string& key) {
    std::string item = kItemPrefix;
    for (const unsigned char c : key) {
        if (c >= 0x20 && c < 0x7f && c != '%') {
            item += static_cast<char>(c);
            continue;
        }
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        item += escaped;
    }
    return item;
}

std::string KeyOf(const std::string& item) {
    const std::string escaped = item.substr(std::string(kItemPrefix).size());
    std::string key;
    for (size_t i = 0; i < escaped.size(); ++i) {
        unsigned value = 0;
        const char* digits = escaped.data() + i + 1;
        if (escaped[i] == '%' && i + 2 < escaped.size() &&
            std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
            key += static_cast<char>(value);
            i += 2;
        } else {
            key += escaped[i];
        }
    }
    return key;
}

// Written and read in the classic locale, whatever the page's, with the digits that bring a
// float back exactly.
std::string FormatFloat(float value) {
    if (std::isnan(value)) return std::string(kFloatKind) + ":nan";
    if (std::isinf(value)) return std::string(kFloatKind) + (value > 0 ? ":inf" : ":-inf");
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << kFloatKind << ':' << std::setprecision(9) << static_cast<double>(value);
    return text.str();
}

std::optional<double> ParseDecimal(const std::string& text) {
    if (text == "nan") return std::nan("");
    if (text == "inf") return HUGE_VAL;
    if (text == "-inf") return -HUGE_VAL;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
}

std::string DescribeUnreadable(const std::string& key, const std::string& value) {
    const std::string setting = "Setting " + InputFile::Quote(key) + " in '" + BrowserStore::kLocation + "'";
    const size_t colon = value.find(':');
    if (colon == std::string::npos)
        return setting + " holds text " + InputFile::Quote(value, 40) + " with no kind, " + kOnlyKinds;
    const std::string kind = value.substr(0, colon);
    const std::string held = "text " + InputFile::Quote(value.substr(colon + 1), 40);
    if (kind == kIntKind) return setting + " holds " + held + " where a whole number belongs";
    if (kind == kFloatKind) return setting + " holds " + held + " where a decimal number belongs";
    return setting + " is of kind " + InputFile::Quote(kind) + ", " + kOnlyKinds + ", and holds " + held;
}

}  // namespace

BrowserStore::BrowserStore(BrowserStorage& storage, std::string bankedKey)
    : KeyValueStore(std::move(bankedKey)), browser_(storage), storage_(&memory_) {
    problem_ = "no storage was opened";
}

bool BrowserStore::Open(DebugLog& log) {
    log_ = &log;
    notices_.clear();
    problem_.clear();
    pending_.clear();
    writeFailure_.clear();
    memory_.Clear();
    storage_ = &memory_;
    path_ = kLocation;
    // Listing the keys is the first thing a browser that refuses the page its storage refuses.
    std::vector<std::string> keys;
    std::string failure;
    if (!browser_.Keys(keys, failure))
        return KeepInMemory(false, "the browser refuses its storage (" + failure + ")");
    if (!browser_.SetItem(kLayoutItem, kLayoutVersion, failure))
        return KeepInMemory(true, "the browser's storage refuses writes (" + failure + ")");
    storage_ = &browser_;
    if (!FinishWriteTogether(failure)) {
        return KeepInMemory(
            true, "the browser's storage refuses the rest of a change of settings saved together (" +
                      failure + ")");
    }
    state_ = State::Saving;
    SetAsideUnreadableValues();
    OpenRuns(true);
    return true;
}

void BrowserStore::OpenRuns(bool writable) {
    history_ = BrowserRunHistory::Open(browser_, writable, problem_,
                                       [this](const std::string& line) { Tell(line); });
    lastRun_ = std::make_unique<BrowserLastRun>(browser_, writable, [this](const std::string& line) {
        if (log_ != nullptr) log_->Log(line);
    });
}

bool BrowserStore::KeepInMemory(bool readable, const std::string& reason) {
    storage_ = &memory_;
    const int copied = readable ? CopyIntoMemory() : 0;
    state_ = readable ? State::ReadOnly : State::Memory;
    std::string unfinished;
    if (readable) FinishWriteTogether(unfinished);  // memory takes every write
    problem_ = reason;
    const std::string kept = readable ? "the " + std::to_string(copied) +
                                            " settings it holds are used, and changes last this session only"
                                      : "settings are kept in memory this session";
    Tell("Progress is not being saved to '" + path_ + "': " + reason + "; " + kept + ".");
    SetAsideUnreadableValues();
    if (readable) {
        OpenRuns(false);
    } else {
        history_ = std::make_unique<MemoryRunHistory>(std::vector<RunRecord>{}, problem_);
        lastRun_ = std::make_unique<MemoryLastRun>();
    }
    return false;
}

int BrowserStore::CopyIntoMemory() {
    std::vector<std::string> keys;
    std::string failure;
    if (!browser_.Keys(keys, failure)) return 0;
    int copied = 0;
    for (const std::string& item : keys) {
        std::optional<std::string> value;
        if (!item.starts_with(kItemPrefix) || !browser_.GetItem(item, value, failure) || !value) continue;
        memory_.SetItem(item, *value, failure);
        ++copied;
    }
    return copied;
}

// A value of the wrong kind would read as the default and then be overwritten by the next write;
// it moves to an item of its own instead, named with the time it was found, and the player is told.
void BrowserStore::SetAsideUnreadableValues() {
    std::vector<std::string> keys;
    std::string failure;
    if (!storage_->Keys(keys, failure)) return;
    const std::string timestamp = UtcTimestamp();
    for (const std::string& item : keys) {
        std::optional<std::string> value;
        if (!item.starts_with(kItemPrefix) || !storage_->GetItem(item, value, failure) || !value ||
            Parse(*value)) {
            continue;
        }
        Tell(DescribeUnreadable(KeyOf(item), *value) + SetAside(item, *value, timestamp) + ".");
    }
}

std::string BrowserStore::SetAside(const std::string& item, const std::string& value,
                                   const std::string& timestamp) {
    if (state_ != State::Saving) return "; it reads as absent, and the storage keeps it as it is";
    const std::string aside =
        kSetAsidePrefix + timestamp + ":" + item.substr(std::string(kItemPrefix).size());
    std::string failure;
    if (!storage_->SetItem(aside, value, failure) || !storage_->RemoveItem(item, failure))
        return "; it reads as absent and could not be set aside (" + failure + ")";
    return "; it now reads as absent, and the old value is kept under '" + aside + "'";
}

std::optional<KeyValueStore::StoredValue> BrowserStore::Parse(const std::string& text) {
    StoredValue stored;
    stored.found = true;
    const size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    const std::string number = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    if (kind == kIntKind) {
        const char* last = number.data() + number.size();
        const auto [end, error] = std::from_chars(number.data(), last, stored.intValue);
        if (error != std::errc() || end != last || number.empty()) return std::nullopt;
        return stored;
    }
    if (kind == kFloatKind) {
        const std::optional<double> value = ParseDecimal(number);
        if (!value) return std::nullopt;
        stored.isFloat = true;
        stored.floatValue = *value;
        return stored;
    }
    return std::nullopt;
}

KeyValueStore::StoredValue BrowserStore::Read(const std::string& key) const {
    std::optional<std::string> value;
    std::string failure;
    if (!storage_->GetItem(ItemName(key), value, failure)) {
        ReportFailure("read setting '" + key + "' from '" + path_ + "': " + failure);
        return {};
    }
    return value ? Parse(*value).value_or(StoredValue{}) : StoredValue{};
}

void BrowserStore::Write(const std::string& key, const std::string& value) {
    std::string failure;
    if (storage_->SetItem(ItemName(key), value, failure)) {
        MarkWritten();
        return;
    }
    ReportFailure("save setting '" + key + "' to '" + path_ + "': " + failure);
    FailWrite(failure);
}

namespace {

using Items = std::vector<std::pair<std::string, std::string>>;

std::string JoinItems(const Items& items) {
    std::string lines;
    for (const auto& [item, value] : items) lines += item + '\n' + value + '\n';
    return lines;
}

// Item names escape their line breaks and values hold none, so every line is whole.
Items SplitItems(const std::string& lines) {
    Items items;
    size_t at = 0;
    while (at < lines.size()) {
        const size_t nameEnd = lines.find('\n', at);
        const size_t valueEnd = nameEnd == std::string::npos ? nameEnd : lines.find('\n', nameEnd + 1);
        if (valueEnd == std::string::npos) break;
        items.emplace_back(lines.substr(at, nameEnd - at), lines.substr(nameEnd + 1, valueEnd - nameEnd - 1));
        at = valueEnd + 1;
    }
    return items;
}

}  // namespace

bool BrowserStore::WriteItems(const Items& items, std::string& failure) {
    for (const auto& [item, value] : items) {
        if (!storage_->SetItem(item, value, failure)) return false;
    }
    return true;
}

// The record of the values is the change: once it is kept the change is made, and the values
// follow. Should the storage stop taking writes before they are all in, the page reads them from
// memory for the rest of the session and the next opening writes them from the record.
bool BrowserStore::SetIntsTogether(const IntValues& values) {
    Items items;
    for (const auto& [key, value] : values)
        items.emplace_back(ItemName(key), std::string(kIntKind) + ":" + std::to_string(value));
    std::string failure;
    if (!storage_->SetItem(kTogetherItem, JoinItems(items), failure)) {
        std::string keys;
        for (const auto& [key, value] : values) keys += (keys.empty() ? "'" : ", '") + key + "'";
        ReportFailure("save settings " + keys + " together to '" + path_ + "': " + failure +
                      "; none of them changed");
        FailWrite(failure);
        return false;
    }
    if (!WriteItems(items, failure)) {
        KeepInMemory(true, "the browser's storage stopped taking writes part-way through saving " +
                               std::to_string(items.size()) + " settings together (" + failure +
                               "); they are saved at the next start");
        return true;
    }
    std::string ignored;
    storage_->RemoveItem(kTogetherItem, ignored);  // a record left behind only repeats the same values
    MarkWritten();
    return true;
}

// Writes the values of a change that a closed page left part-done into the storage in use, and
// forgets its record once the browser's storage holds them. False, with the reason, when the
// storage refuses them.
bool BrowserStore::FinishWriteTogether(std::string& failure) {
    std::optional<std::string> record;
    if (!browser_.GetItem(kTogetherItem, record, failure) || !record) return true;
    const Items items = SplitItems(*record);
    if (!WriteItems(items, failure)) return false;
    if (storage_ != &browser_) return true;
    browser_.RemoveItem(kTogetherItem, failure);
    if (log_ != nullptr)
        log_->Log("Finished saving " + std::to_string(items.size()) + " settings together in '" + path_ +
                  "' that were saved part-way when the page last closed.");
    return true;
}

int BrowserStore::GetInt(const std::string& key, int defaultValue) const {
    return AsInt(Read(key), PendingTotal(key), defaultValue);
}

float BrowserStore::GetFloat(const std::string& key, float defaultValue) const {
    return AsFloat(Read(key), PendingTotal(key), defaultValue);
}

void BrowserStore::SetInt(const std::string& key, int value) {
    Write(key, std::string(kIntKind) + ":" + std::to_string(value));
}

void BrowserStore::SetFloat(const std::string& key, float value) {
    Write(key, FormatFloat(value));
}

bool BrowserStore::HasKey(const std::string& key) const {
    return Read(key).found ||
           std::any_of(pending_.begin(), pending_.end(), [&](const Kept& kept) { return kept.key == key; });
}

void BrowserStore::DeleteAll() {
    std::vector<std::string> keys;
    std::string failure;
    bool removed = storage_->Keys(keys, failure);
    for (const std::string& item : keys) {
        if (removed && item.starts_with(kItemPrefix)) removed = storage_->RemoveItem(item, failure);
    }
    if (!removed) ReportFailure("delete settings in '" + path_ + "': " + failure);
}

long long BrowserStore::PendingTotal(const std::string& key) const {
    long long total = 0;
    for (const Kept& kept : pending_) {
        if (kept.key == key) total += kept.amount;
    }
    return total;
}

// One item written whole or not at all; total stays empty, and nothing is written, when the value
// there is not a number.
bool BrowserStore::AddOnce(const std::string& key, int amount, std::optional<int>& total,
                           std::string& failure) {
    const std::string item = ItemName(key);
    std::optional<std::string> value;
    if (!storage_->GetItem(item, value, failure)) return false;
    long long stored = 0;
    if (value) {
        const std::optional<StoredValue> number = Parse(*value);
        if (!number) return true;
        stored = number->isFloat ? SaturateTruncated(number->floatValue) : Saturate(number->intValue);
    }
    const int sum = Saturate(stored + amount);
    if (!storage_->SetItem(item, std::string(kIntKind) + ":" + std::to_string(sum), failure)) return false;
    total = sum;
    return true;
}

void BrowserStore::Keep(const std::string& key, int amount) {
    pending_.push_back({key, amount});
}

void BrowserStore::DescribeKept() {
    const std::string failure = " (" + writeFailure_ + ")";
    if (pending_.empty()) {
        problem_ = "the browser's storage refuses writes" + failure;
        return;
    }
    const long long banked = PendingTotal(bankedKey_);
    const std::string what = banked != 0 ? std::to_string(banked) + " " + bankedKey_ + " is not banked yet"
                                         : std::string("a value is not saved yet");
    problem_ = what + failure + "; it is kept while the game stays open and " +
               (banked != 0 ? "banked" : "saved") + " at the next chance";
}

bool BrowserStore::AddFirstKept(std::string& failure) {
    const Kept& kept = pending_.front();
    std::optional<int> total;
    if (!AddOnce(kept.key, kept.amount, total, failure)) return false;
    if (!total) failure = "setting '" + kept.key + "' holds something other than a number";
    return total.has_value();
}

void BrowserStore::DropFirstKept() {
    pending_.erase(pending_.begin());
}
