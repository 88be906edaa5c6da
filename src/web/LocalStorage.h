#pragma once

#include "platform/store/BrowserStorage.h"

// The page's localStorage, reached through a few lines of JavaScript. Every call runs inside a
// try, so a full quota, storage switched off or a private window comes back as a refusal with
// the browser's own reason ("QuotaExceededError: ..."), never as a crash. Where there is no
// localStorage at all (node), every call is refused and says so.
class LocalStorage : public BrowserStorage {
public:
    bool GetItem(const std::string& key, std::optional<std::string>& value,
                 std::string& failure) const override;
    bool SetItem(const std::string& key, const std::string& value, std::string& failure) override;
    bool RemoveItem(const std::string& key, std::string& failure) override;
    bool Keys(std::vector<std::string>& keys, std::string& failure) const override;
};
