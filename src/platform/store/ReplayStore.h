#pragma once

#include <map>
#include <string>

#include "platform/store/KeyValueStore.h"

// The store a replay plays against: it reads the player's stored values and keeps whatever the
// replay writes (banked gold, changed settings) in memory only, so watching a run again never
// banks its gold twice nor changes a setting.
class ReplayStore : public KeyValueStore {
public:
    explicit ReplayStore(const KeyValueStore& stored);

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool SetIntsTogether(const IntValues& values) override;
    long long PendingTotal(const std::string& key) const override;

protected:
    bool AddOnce(const std::string& key, int amount, std::optional<int>& total,
                 std::string& failure) override;
    void Keep(const std::string&, int) override {}
    bool NothingKept() const override { return true; }
    bool AddFirstKept(std::string&) override { return true; }
    void DropFirstKept() override {}
    void DescribeKept() override {}

private:
    const KeyValueStore& stored_;
    std::map<std::string, StoredValue> written_;
    bool cleared_ = false;
};
