#pragma once

#include <string>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

// One pooled copy: the key it was made under, the copy itself and whether it is in use.
class PoolData {
public:
    PoolData(std::string key, ::GameObject& gameObject) : Key(std::move(key)), GameObject(gameObject) {}

    std::string Key;
    Ref<::GameObject> GameObject;
    bool IsBorrowed = false;
};
