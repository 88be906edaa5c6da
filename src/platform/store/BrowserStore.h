#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/BrowserStorage.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStorage.h"
#include "platform/system/DebugLog.h"

// The store of the web build, over the browser's storage. Each value is one item holding its kind
// before the number ("int:120", "float:-12.5"), under the game's own prefix so that the other
// pages of the same site keep theirs.
//
// An amount the storage refuses is kept in memory and retried, with no record of it in the
// storage: an item is written whole or not at all, so no half-done write is left to recover, and
// what refuses a write (a full quota, storage switched off) would refuse the record as well.
//
// SetIntsTogether writes its values under an item of their own before it writes each of them, and
// removes that item once all are in: Open finishes a change that a closed page left part-done,
// and a store whose storage stops part-way keeps the whole change in memory.
//
// Until Open succeeds the store lives in memory. The storage given to the constructor and the
// DebugLog given to Open must outlive the store.
class BrowserStore : public KeyValueStore {
public:
    // What the notices call the browser's storage.
    static constexpr const char* kLocation = "localStorage";

    // bankedKey: the key the game banks its players' amount under (KeyValueStore::BankedKey).
    explicit BrowserStore(BrowserStorage& storage, std::string bankedKey = {});

    // Checks that the storage can be read and written and sets aside, under an item of its own,
    // every value of neither kind. Returns false, after logging why, when the storage cannot be
    // written; the store then keeps what it could read, if anything, in memory.
    bool Open(DebugLog& log);

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool SetIntsTogether(const IntValues& values) override;
    long long PendingTotal(const std::string& key) const override;

private:
    struct Kept {
        std::string key;
        int amount = 0;
    };

    static std::optional<StoredValue> Parse(const std::string& text);
    bool KeepInMemory(bool readable, const std::string& reason);
    // The finished runs and the last one's recording, beside the values.
    void OpenRuns(bool writable);
    int CopyIntoMemory();
    void SetAsideUnreadableValues();
    std::string SetAside(const std::string& item, const std::string& value, const std::string& timestamp);
    StoredValue Read(const std::string& key) const;
    void Write(const std::string& key, const std::string& value);
    bool WriteItems(const std::vector<std::pair<std::string, std::string>>& items, std::string& failure);
    bool FinishWriteTogether(std::string& failure);
    bool AddOnce(const std::string& key, int amount, std::optional<int>& total,
                 std::string& failure) override;
    void Keep(const std::string& key, int amount) override;
    bool NothingKept() const override { return pending_.empty(); }
    bool AddFirstKept(std::string& failure) override;
    void DropFirstKept() override;
    void DescribeKept() override;

    BrowserStorage& browser_;
    MemoryStorage memory_;
    BrowserStorage* storage_;  // the browser's while it takes writes, else memory_
    std::vector<Kept> pending_;
};
