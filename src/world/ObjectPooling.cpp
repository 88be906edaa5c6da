#include "world/ObjectPooling.h"

#include "platform/object/Scene.h"
#include "world/Math.h"

void ObjectPooling::Init(const Template& prefab, int amount, const std::string& key) {
    if (!prefab || amount < 1) return;
    IdleRecords& idle = idleByKey_[key];
    pooledDatas_.reserve(pooledDatas_.size() + static_cast<size_t>(amount));
    recordByObject_.reserve(recordByObject_.size() + static_cast<size_t>(amount));
    for (int i = 0; i < amount; ++i) {
        GameObject& copy = scene().Instantiate(prefab, Math::Vector3Null);
        const size_t index = pooledDatas_.size();
        pooledDatas_.emplace_back(key, copy);
        recordByObject_[&copy] = index;
        idle.push(index);
    }
}

GameObject* ObjectPooling::Borrow(const std::string& key) {
    auto found = idleByKey_.find(key);
    if (found == idleByKey_.end()) return nullptr;
    IdleRecords& idle = found->second;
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
    auto found = recordByObject_.find(object);
    if (found == recordByObject_.end()) return;
    PoolData& record = pooledDatas_[found->second];
    // The address may belong to a newer object once the recorded copy is gone.
    if (record.GameObject.Get() != object || !record.IsBorrowed) return;
    record.IsBorrowed = false;
    object->transform().SetPosition(Math::Vector3Null);
    idleByKey_[record.Key].push(found->second);
}
