/*
 * Answers the storage calls from a map, so each one succeeds and leaves the failure text
 * untouched.
 */
#include "platform/store/MemoryStorage.h"

bool MemoryStorage::GetItem(const std::string& key, std::optional<std::string>& value, std::string&) const {
    const auto found = items_.find(key);
    // An absent key gives nullopt, which keeps it apart from an item holding an empty string.
    value = found == items_.end() ? std::nullopt : std::optional<std::string>(found->second);
    return true;
}

bool MemoryStorage::SetItem(const std::string& key, const std::string& value, std::string&) {
    items_[key] = value;
    return true;
}

bool MemoryStorage::RemoveItem(const std::string& key, std::string&) {
    items_.erase(key);
    return true;
}

bool MemoryStorage::Keys(std::vector<std::string>& keys, std::string&) const {
    keys.clear();
    for (const auto& item : items_) keys.push_back(item.first);
    return true;
}
