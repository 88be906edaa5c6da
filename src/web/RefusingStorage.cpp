/*
 * Answers each storage call with false and one fixed reason, and empties the value or key list a
 * caller passed in, so nothing stale is read after the refusal.
 */
#include "web/RefusingStorage.h"

bool RefusingStorage::GetItem(const std::string&, std::optional<std::string>& value,
                              std::string& failure) const {
    value.reset();
    failure = kReason;
    return false;
}

bool RefusingStorage::SetItem(const std::string&, const std::string&, std::string& failure) {
    failure = kReason;
    return false;
}

bool RefusingStorage::RemoveItem(const std::string&, std::string& failure) {
    failure = kReason;
    return false;
}

bool RefusingStorage::Keys(std::vector<std::string>& keys, std::string& failure) const {
    keys.clear();
    failure = kReason;
    return false;
}
