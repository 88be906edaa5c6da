#pragma once

#include <array>
#include <cstddef>
#include <typeinfo>

#include "platform/object/Component.h"

// Tells which components are a T over a search of many, casting once for each component type
// met rather than for every component: a scene's strip holds a hundred thousand components of a
// dozen types, most of them no T.
template <typename T>
class ComponentCaster {
public:
    T* Cast(Component& component) {
        const std::type_info* type = &typeid(component);
        for (const std::type_info* other : notT_) {
            if (other == type) return nullptr;
        }
        T* match = dynamic_cast<T*>(&component);
        if (!match) {
            notT_[next_] = type;
            next_ = (next_ + 1) % notT_.size();
        }
        return match;
    }

private:
    // The last few types found not to be a T.
    std::array<const std::type_info*, 8> notT_{};
    size_t next_ = 0;
};
