#pragma once

#include "platform/store/BrowserStorage.h"

// The browser's storage as the web build sees it until the page bridges to localStorage: every
// call is refused, so the store keeps the session's values in memory and says that progress is
// not being saved, as it does when a browser switches its storage off.
class RefusingStorage : public BrowserStorage {
public:
    static constexpr const char* kReason = "this build is not connected to the browser's storage yet";

    bool GetItem(const std::string& key, std::optional<std::string>& value,
                 std::string& failure) const override;
    bool SetItem(const std::string& key, const std::string& value, std::string& failure) override;
    bool RemoveItem(const std::string& key, std::string& failure) override;
    bool Keys(std::vector<std::string>& keys, std::string& failure) const override;
};
