#pragma once

#include <cstddef>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Template.h"
#include "world/PoolData.h"

// A keyed pool of template copies, all made up front. Idle copies wait at Math::Vector3Null;
// the pool never switches copies on or off nor resets anything else about them.
class ObjectPooling : public Component {
public:
    // Makes amount copies of the template, parked and unparented, recorded under the key after
    // every existing record.
    void Init(const Template& prefab, int amount, const std::string& key);
    // The earliest-made idle, still existing copy under the key, now marked borrowed; null when
    // there is none. The caller places it.
    GameObject* Borrow(const std::string& key);
    // Parks a borrowed copy and makes it idle again; anything else is ignored.
    void Return(GameObject* object);

    // Every record, in creation order, for all keys together.
    const std::vector<PoolData>& PooledDatas() const { return pooledDatas_; }

private:
    // Record indices; the smallest is the earliest-made copy.
    using IdleRecords = std::priority_queue<size_t, std::vector<size_t>, std::greater<>>;

    std::vector<PoolData> pooledDatas_;
    std::unordered_map<std::string, IdleRecords> idleByKey_;
    struct RecordOfObject {
        const GameObject* object;
        size_t record;
    };
    // The record made for an address, or null.
    const RecordOfObject* FindRecordOf(const GameObject* object) const;

    // Sorted by address, one entry an address (the newest copy made there): a pool of tens of
    // thousands of copies is looked up without a heap node for each.
    std::vector<RecordOfObject> recordByObject_;
};
