#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/MemoryStorage.h"

// The browser's localStorage as a page sees it, for tests of the web build's store: items that
// outlast the store (a reload is a new store over the same fake), a quota on the characters of
// all keys and values, and the refusals of a browser whose storage is switched off.
class FakeLocalStorage : public MemoryStorage {
public:
    // Characters every key and value together may hold; none: as much as they like.
    std::optional<size_t> quota;
    // Every call fails with this reason while it is set, as a browser that refuses the page
    // its storage.
    std::optional<std::string> refusal;
    // Writes (sets and removals) that still reach the storage; once none is left every write is
    // refused, as when the page is closed part-way through a change. None: no end.
    std::optional<int> writesLeft;

    bool GetItem(const std::string& key, std::optional<std::string>& value,
                 std::string& failure) const override;
    bool SetItem(const std::string& key, const std::string& value, std::string& failure) override;
    bool RemoveItem(const std::string& key, std::string& failure) override;
    bool Keys(std::vector<std::string>& keys, std::string& failure) const override;

    // The quota the items now fill to the last character: a set that grows any item is refused.
    void FillToTheBrim();
    // The value under a raw item name, as the page's own script would read it.
    std::optional<std::string> Raw(const std::string& key) const;

    static constexpr const char* kQuotaExceeded =
        "QuotaExceededError: Failed to execute 'setItem' on 'Storage': exceeded the quota.";
    static constexpr const char* kPageClosed = "the page was closed";
    static constexpr const char* kSecurityError =
        "SecurityError: Failed to read the 'localStorage' property from 'Window': Access is denied "
        "for this document.";

private:
    size_t Used() const;
    bool Refused(std::string& failure) const;
    bool WriteRefused(std::string& failure);
};
