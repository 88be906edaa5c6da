/*
 * Lays a replay's writes over the player's store, which it only reads. A read looks in written_
 * first and then, unless DeleteAll has set cleared_, in stored_; writes touch written_ alone. The
 * store passed in is held by reference, so it must outlive this one.
 */
#include "platform/store/ReplayStore.h"

#include <algorithm>
#include <limits>

ReplayStore::ReplayStore(const KeyValueStore& stored) : KeyValueStore(stored.BankedKey()), stored_(stored) {
    state_ = State::Saving;
    path_ = stored.Path();
}

int ReplayStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = written_.find(key);
    // No kept amount is added here, because a value in written_ is already whole: AddOnce builds
    // its sum from GetInt.
    if (found != written_.end()) return AsInt(found->second, 0, defaultValue);
    return cleared_ ? defaultValue : stored_.GetInt(key, defaultValue);
}

float ReplayStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = written_.find(key);
    if (found != written_.end()) return AsFloat(found->second, 0, defaultValue);
    return cleared_ ? defaultValue : stored_.GetFloat(key, defaultValue);
}

void ReplayStore::SetInt(const std::string& key, int value) {
    written_[key] = StoredValue{true, false, value, 0.0};
}

void ReplayStore::SetFloat(const std::string& key, float value) {
    written_[key] = StoredValue{true, true, 0, value};
}

bool ReplayStore::HasKey(const std::string& key) const {
    return written_.count(key) > 0 || (!cleared_ && stored_.HasKey(key));
}

void ReplayStore::DeleteAll() {
    written_.clear();
    // This hides the stored values without changing them; later writes still show, since they land
    // in written_.
    cleared_ = true;
}

long long ReplayStore::PendingTotal(const std::string& key) const {
    return cleared_ ? 0 : stored_.PendingTotal(key);
}

bool ReplayStore::AddOnce(const std::string& key, int amount, std::optional<int>& total, std::string&) {
    // The sum is made as long long because int overflow is undefined; 2147483647 plus 1 is then
    // clamped back to 2147483647.
    const long long sum = static_cast<long long>(GetInt(key, 0)) + amount;
    const long long clamped = std::min<long long>(std::max<long long>(sum, std::numeric_limits<int>::min()),
                                                  std::numeric_limits<int>::max());
    SetInt(key, static_cast<int>(clamped));
    total = static_cast<int>(clamped);
    return true;
}

bool ReplayStore::SetIntsTogether(const IntValues& values) {
    for (const auto& [key, value] : values) SetInt(key, value);
    return true;
}
