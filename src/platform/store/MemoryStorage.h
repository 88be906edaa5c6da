#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/store/BrowserStorage.h"

// Items kept in memory for the session, never refused: where BrowserStore keeps the values
// when the browser's storage cannot be used.
class MemoryStorage : public BrowserStorage {
public:
    bool GetItem(const std::string& key, std::optional<std::string>& value,
                 std::string& failure) const override;
    bool SetItem(const std::string& key, const std::string& value, std::string& failure) override;
    bool RemoveItem(const std::string& key, std::string& failure) override;
    bool Keys(std::vector<std::string>& keys, std::string& failure) const override;
    void Clear() { items_.clear(); }

protected:
    const std::map<std::string, std::string>& items() const { return items_; }

private:
    std::map<std::string, std::string> items_;
};
