/*
 * Puts failures in front of MemoryStorage: each override first asks whether the call is refused,
 * and passes it on only if not.
 */
#include "support/FakeLocalStorage.h"

bool FakeLocalStorage::Refused(std::string& failure) const {
    if (refusal) failure = *refusal;
    return refusal.has_value();
}

// Changes state: each call that passes uses up one write, so call it once per write. With
// writesLeft at 2, two writes pass and the third fails.
bool FakeLocalStorage::WriteRefused(std::string& failure) {
    if (Refused(failure)) return true;
    if (!writesLeft) return false;
    if (*writesLeft == 0) {
        failure = kPageClosed;
        return true;
    }
    --*writesLeft;
    return false;
}

size_t FakeLocalStorage::Used() const {
    size_t used = 0;
    for (const auto& [key, value] : items()) used += key.size() + value.size();
    return used;
}

bool FakeLocalStorage::GetItem(const std::string& key, std::optional<std::string>& value,
                               std::string& failure) const {
    return !Refused(failure) && MemoryStorage::GetItem(key, value, failure);
}

bool FakeLocalStorage::SetItem(const std::string& key, const std::string& value, std::string& failure) {
    if (WriteRefused(failure)) return false;
    const auto old = items().find(key);
    // Replacing an item gives back its old size first. With a quota of 10 and "ab" holding 4
    // characters, a new value of 8 fits: 6 - 6 + 2 + 8 = 10.
    const size_t freed = old == items().end() ? 0 : key.size() + old->second.size();
    if (quota && Used() - freed + key.size() + value.size() > *quota) {
        failure = kQuotaExceeded;
        return false;
    }
    return MemoryStorage::SetItem(key, value, failure);
}

bool FakeLocalStorage::RemoveItem(const std::string& key, std::string& failure) {
    return !WriteRefused(failure) && MemoryStorage::RemoveItem(key, failure);
}

bool FakeLocalStorage::Keys(std::vector<std::string>& keys, std::string& failure) const {
    return !Refused(failure) && MemoryStorage::Keys(keys, failure);
}

void FakeLocalStorage::FillToTheBrim() {
    quota = Used();
}

// Reads the items directly, so it works even while refusal is set.
std::optional<std::string> FakeLocalStorage::Raw(const std::string& key) const {
    const auto found = items().find(key);
    return found == items().end() ? std::nullopt : std::optional<std::string>(found->second);
}
