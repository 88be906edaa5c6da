#pragma once

#include <memory>

// Base of everything a Ref can point at: it owns the token whose expiry marks it dead.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const bool> Lifetime() const { return life_; }

private:
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};
