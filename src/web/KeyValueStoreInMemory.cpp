// The browser build's key-value store until it has a storage of its own: the same interface as
// the desktop's, with every value kept in memory for the session. It has no SQLite, so the store's
// database handle is the table below; nothing is read or written outside the module.

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "platform/store/KeyValueStore.h"

struct sqlite3 {
    // isFloat tells which of the two numbers counts; the setters leave the other at 0.
    struct Value {
        bool isFloat = false;
        long long intValue = 0;
        double floatValue = 0.0;
    };
    std::map<std::string, Value, std::less<>> values;
};

namespace {

int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int TruncateToInt(double value, int fallback) {
    if (std::isnan(value)) return fallback;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

void Sqlite::CloseDatabase::operator()(sqlite3* db) const {
    delete db;
}

void Sqlite::FinalizeStatement::operator()(sqlite3_stmt*) const {}

void Sqlite::FreeValue::operator()(sqlite3_value*) const {}

// The table exists from construction on, so the getters and setters work before Open is called.
KeyValueStore::KeyValueStore() : problem_("no settings file was opened") {
    OpenInMemory();
}

void KeyValueStore::OpenInMemory() {
    // A fresh table replaces any earlier one, so opening again drops the values held so far.
    db_.reset(new sqlite3);
    state_ = State::Memory;
}

std::string KeyValueStore::DefaultDirectory() {
    return {};
}

const char* KeyValueStore::StateName(State state) {
    switch (state) {
        case State::Saving:
            return "saving";
        case State::Retrying:
            return "retrying";
        case State::ReadOnly:
            return "read-only";
        // Shares the return below the switch, which also covers a value outside the enum.
        case State::Memory:
            break;
    }
    return "memory";
}

bool KeyValueStore::Open(const std::string&, DebugLog& log) {
    // Must come before Tell, which writes through log_.
    log_ = &log;
    notices_.clear();
    pending_.clear();
    path_.clear();
    OpenInMemory();
    problem_ = "this build keeps no settings file yet";
    Tell("Progress is not being saved: " + problem_ + "; settings are kept in memory this session.");
    // False means that nothing will be saved; the store itself is ready for use.
    return false;
}

void KeyValueStore::Tell(const std::string& line) {
    notices_.push_back(line);
    log_->Log(line);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = db_->values.find(key);
    if (found == db_->values.end()) return defaultValue;
    const sqlite3::Value& value = found->second;
    return value.isFloat ? TruncateToInt(value.floatValue, defaultValue) : Saturate(value.intValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = db_->values.find(key);
    if (found == db_->values.end()) return defaultValue;
    const sqlite3::Value& value = found->second;
    // A float holds whole numbers exactly only up to 16777216, so a stored 16777217 reads back as
    // 16777216.
    return static_cast<float>(value.isFloat ? value.floatValue : static_cast<double>(value.intValue));
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    // Replaces the kind as well as the number, so a key last set as a float becomes an int.
    db_->values[key] = {false, value, 0.0};
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    db_->values[key] = {true, 0, value};
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return db_->values.contains(key);
}

void KeyValueStore::DeleteAll() {
    db_->values.clear();
}

// The sum is kept as an int, whatever kind the value had.
std::optional<int> KeyValueStore::AddInt(const std::string& key, int amount) {
    // Added as long long so the sum cannot overflow: INT_MAX plus 1 is then saved as INT_MAX. A
    // missing key counts as 0, and a stored 2.9 as 2.
    const long long total = static_cast<long long>(GetInt(key, 0)) + amount;
    SetInt(key, Saturate(total));
    return GetInt(key, 0);
}

// AddInt applies its amount at once and queues nothing, so no retry is needed and the pending
// total stays 0.
bool KeyValueStore::RetryPending() {
    return true;
}

long long KeyValueStore::PendingTotal(const std::string&) const {
    return 0;
}
