/*
 * Lends out copies made in advance and takes them back by address. Records are only ever appended,
 * so an index names the same copy for good; the idle queues and the address table both hold such
 * indices. A copy's index leaves its key's queue when it is borrowed and goes back when it is
 * returned.
 */
#include "world/ObjectPooling.h"

#include <algorithm>

#include "platform/object/Scene.h"
#include "world/Math.h"

void ObjectPooling::Init(const Template& prefab, int amount, const std::string& key) {
    if (!prefab || amount < 1) return;
    IdleRecords& idle = idleByKey_[key];
    pooledDatas_.reserve(pooledDatas_.size() + static_cast<size_t>(amount));
    recordByObject_.reserve(recordByObject_.size() + static_cast<size_t>(amount));
    // Entries before this point are already sorted by address; the new ones follow unsorted, so
    // only they need sorting before the merge.
    const auto made = static_cast<std::ptrdiff_t>(recordByObject_.size());
    for (int i = 0; i < amount; ++i) {
        GameObject& copy = scene().Instantiate(prefab, Math::Vector3Null);
        const size_t index = pooledDatas_.size();
        pooledDatas_.emplace_back(key, copy);
        recordByObject_.push_back({&copy, index});
        idle.push(index);
    }
    // A copy made where a destroyed one lived takes over its address: the newest record of an
    // address sorts first among its own and is the one kept.
    const auto byAddressNewestFirst = [](const RecordOfObject& a, const RecordOfObject& b) {
        // std::less orders unrelated pointers, which a plain < does not guarantee.
        return a.object != b.object ? std::less<>()(a.object, b.object) : a.record > b.record;
    };
    std::sort(recordByObject_.begin() + made, recordByObject_.end(), byAddressNewestFirst);
    std::inplace_merge(recordByObject_.begin(), recordByObject_.begin() + made, recordByObject_.end(),
                       byAddressNewestFirst);
    const auto sameAddress = [](const RecordOfObject& a, const RecordOfObject& b) {
        return a.object == b.object;
    };
    // Keeps the first entry of each address: if records 3 and 40 share one, 40 sorts first and 3
    // is dropped.
    recordByObject_.erase(std::unique(recordByObject_.begin(), recordByObject_.end(), sameAddress),
                          recordByObject_.end());
}

const ObjectPooling::RecordOfObject* ObjectPooling::FindRecordOf(const GameObject* object) const {
    const auto found = std::lower_bound(recordByObject_.begin(), recordByObject_.end(), object,
                                        [](const RecordOfObject& entry, const GameObject* address) {
                                            return std::less<>()(entry.object, address);
                                        });
    // The search stops at the first address not below the one sought, which may be a different
    // object's or the end.
    return found != recordByObject_.end() && found->object == object ? &*found : nullptr;
}

GameObject* ObjectPooling::Borrow(const std::string& key) {
    auto found = idleByKey_.find(key);
    if (found == idleByKey_.end()) return nullptr;
    IdleRecords& idle = found->second;
    // Smallest index first: with 0, 1 and 2 lent and 2 then 0 returned, the next loan is 0.
    while (!idle.empty()) {
        PoolData& record = pooledDatas_[idle.top()];
        idle.pop();
        // A copy destroyed by its own logic is dropped for good.
        GameObject* object = record.GameObject.Get();
        if (object && !object->IsDestroyed()) {
            record.IsBorrowed = true;
            return object;
        }
    }
    return nullptr;
}

void ObjectPooling::Return(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    const RecordOfObject* found = FindRecordOf(object);
    if (!found) return;
    // The borrowed flag also stops a second return, which would queue the index twice and lend one
    // copy to two callers.
    PoolData& record = pooledDatas_[found->record];
    // The address may belong to a newer object once the recorded copy is gone.
    if (record.GameObject.Get() != object || !record.IsBorrowed) return;
    record.IsBorrowed = false;
    object->transform().SetPosition(Math::Vector3Null);
    idleByKey_[record.Key].push(found->record);
}
