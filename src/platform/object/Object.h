#pragma once

#include <memory>

// Base of everything a Ref can point at: it owns the token whose expiry marks it dead.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Made on first use: most objects are never referenced weakly.
    std::weak_ptr<const bool> Lifetime() const {
        if (!life_) life_ = std::make_shared<const bool>(true);
        return life_;
    }

private:
    mutable std::shared_ptr<const bool> life_;
};
