#pragma once

#include <string>

#include "core/Types.h"

class Collider;
class GameObject;
class Transform;

// What a raycast struck first. Read it at once: it points at the collider without keeping it alive.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    // The struck surface's outward direction.
    Vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject& gameObject() const;
    Transform& transform() const;
    const std::string& tag() const;
};
