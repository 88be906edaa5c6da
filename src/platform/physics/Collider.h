#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

class Rigidbody;

// Base of the box and sphere colliders. While its object is active and it is enabled, a collider
// is in its scene's physics world: raycasts stop at solid ones and pass through triggers, overlap
// queries see both (triggers unless the world's queriesHitTriggers is off), and a trigger reports
// contacts to both sides when at least one side has a body: a Rigidbody on the collider's own
// object or on one of its parents (the nearest one counts), as a player's body carries the
// colliders of its parts.
//
// The settings (isTrigger and the shape's own fields) are read when the collider is switched on,
// again at the next query or physics step (so they can be set right after AddComponent), whenever
// its object moves, and at every physics step.
class Collider : public Component {
public:
    static constexpr uint32_t kNoProxy = UINT32_MAX;

    bool isTrigger = false;

    const std::string& tag() const;
    bool CompareTag(std::string_view other) const;
    // The body that carries this collider's contacts: the nearest Rigidbody on this object or above it.
    Rigidbody* attachedRigidbody() const;

    // The collider in world space, from its settings and its object's present pose.
    virtual ColliderShape WorldShape() const = 0;
    Bounds bounds() const { return WorldShape().WorldBounds(); }

    // The settings the physics copied, to notice when game code changes them.
    struct Settings {
        Vec3 center{0.0f};
        Vec3 extent{0.0f};
        bool isTrigger = false;
        bool operator==(const Settings&) const = default;
    };
    virtual Settings CurrentSettings() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    uint32_t proxy_ = kNoProxy;
};
