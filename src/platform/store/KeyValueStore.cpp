/*
 * Holds what the stores share: turning a stored value plus its kept amounts into a number, and
 * carrying additions through a spell of refused writes. AddInt first retries what is kept, then
 * adds through the derived store's AddOnce; a refusal keeps the amount in memory and moves the
 * state from Saving to Retrying. RetryPending empties that queue from the front, and MarkWritten
 * returns to Saving once it is empty.
 */
#include "platform/store/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "core/Saturating.h"
#include "platform/system/DebugLog.h"

namespace {

// Clamps before the cast, since converting a double outside int's range is undefined: 2.9 gives 2,
// 3e9 gives INT_MAX.
int TruncateToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

std::string KeyValueStore::DataFolder() const {
    if (!IsPersistent() || !keptInFile_ || path_.empty()) return {};
    return std::filesystem::path(path_).parent_path().string();
}

const char* KeyValueStore::StateName(State state) {
    switch (state) {
        case State::Saving:
            return "saving";
        case State::Retrying:
            return "retrying";
        case State::ReadOnly:
            return "read-only";
        case State::Memory:
            break;
    }
    return "memory";
}

// Kept amounts count before truncation: a stored 2.7 with 3 kept reads as 5. With nothing stored,
// kept amounts that sum to zero give the default.
int KeyValueStore::AsInt(const StoredValue& stored, long long kept, int defaultValue) {
    if (!stored.found) return kept != 0 ? Saturate(kept) : defaultValue;
    if (stored.isFloat) return TruncateToInt(stored.floatValue + static_cast<double>(kept), defaultValue);
    return Saturate(stored.intValue + kept);
}

float KeyValueStore::AsFloat(const StoredValue& stored, long long kept, float defaultValue) {
    if (!stored.found) return kept != 0 ? static_cast<float>(Saturate(kept)) : defaultValue;
    return stored.isFloat ? static_cast<float>(stored.floatValue + static_cast<double>(kept))
                          : static_cast<float>(Saturate(stored.intValue + kept));
}

std::string KeyValueStore::UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::optional<int> KeyValueStore::AddInt(const std::string& key, int amount) {
    const bool takesWrites = TakesWrites();
    // Older amounts go in first. The second test matters when nothing is kept, as RetryPending
    // then succeeds even if writes are not taken.
    if (!RetryPending() || !takesWrites) return KeepForLater(key, amount);
    std::optional<int> total;
    std::string failure;
    const std::string what =
        "add " + std::to_string(amount) + " to setting '" + key + "' in '" + path_ + "': ";
    if (!AddOnce(key, amount, total, failure)) {
        ReportFailure(what + failure + "; the amount is kept to be added later");
        writeFailure_ = failure;
        return KeepForLater(key, amount);
    }
    MarkWritten();
    // An empty total after a successful AddOnce means the amount is dropped, not kept: retrying
    // could not add it to such a value.
    if (!total) ReportFailure(what + "it holds something other than a number; it keeps its value");
    return total;
}

// Reads count the amount from now on; the storage gets it at the next retry.
std::optional<int> KeyValueStore::KeepForLater(const std::string& key, int amount) {
    if (amount != 0) Keep(key, amount);  // adding nothing loses nothing when it fails
    if (TakesWrites()) {
        state_ = State::Retrying;
        DescribeKept();
    }
    // With 10 stored and 5 just kept, this returns 15.
    return GetInt(key, 0);
}

bool KeyValueStore::RetryPending() {
    if (NothingKept()) return true;
    if (!TakesWrites()) return false;
    while (!NothingKept()) {
        std::string failure;
        if (!AddFirstKept(failure)) {
            FailWrite(failure);
            return false;
        }
        // Dropped only after it was added, so a failure part-way neither loses an amount nor adds
        // one twice.
        DropFirstKept();
    }
    MarkWritten();
    return true;
}

void KeyValueStore::FailWrite(const std::string& failure) {
    if (!TakesWrites()) return;
    state_ = State::Retrying;
    // Set before DescribeKept, which may quote it in problem_.
    writeFailure_ = failure;
    DescribeKept();
}

// A write that was taken ends a failing spell once nothing is left to add.
void KeyValueStore::MarkWritten() {
    if (state_ != State::Retrying || !NothingKept()) return;
    state_ = State::Saving;
    problem_.clear();
}

void KeyValueStore::Tell(const std::string& line) {
    notices_.push_back(line);
    if (log_ != nullptr) log_->Log(line);
}

void KeyValueStore::ReportFailure(const std::string& what) const {
    if (log_ != nullptr) log_->Log("Could not " + what);
}
