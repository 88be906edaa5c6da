#pragma once

#include <optional>
#include <string>
#include <vector>

// The browser's synchronous storage (localStorage) as the web build reaches it through a few
// lines of JavaScript: text items by text key, each call done whole or not at all. Any call may
// be refused (storage switched off or in a private window, the quota exceeded); it then returns
// false with the browser's reason, such as "QuotaExceededError: ...".
class BrowserStorage {
public:
    virtual ~BrowserStorage() = default;

    // Leaves value empty when no item has that key.
    virtual bool GetItem(const std::string& key, std::optional<std::string>& value,
                         std::string& failure) const = 0;
    virtual bool SetItem(const std::string& key, const std::string& value, std::string& failure) = 0;
    virtual bool RemoveItem(const std::string& key, std::string& failure) = 0;
    // The keys of every item, this game's and those of any other page of the same site.
    virtual bool Keys(std::vector<std::string>& keys, std::string& failure) const = 0;
};
