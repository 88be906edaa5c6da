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
// whenever its object moves, and after one of them is written, by the next query or physics step
// (so they can be set right after AddComponent). Each is a Setting: written like a plain field,
// it tells the physics that this collider's settings are worth reading again, so a step reads
// only the colliders that changed.
class Collider : public Component {
public:
    static constexpr uint32_t kNoProxy = UINT32_MAX;

    template <typename T>
    class Setting {
    public:
        Setting(Collider& owner, T value) : owner_(owner), value_(value) {}
        Setting(const Setting&) = delete;
        Setting& operator=(const Setting& other) { return *this = other.value_; }
        Setting& operator=(const T& value) {
            value_ = value;
            owner_.SettingsWritten();
            return *this;
        }
        operator const T&() const { return value_; }
        const T& value() const { return value_; }

    private:
        Collider& owner_;
        T value_;
    };

    Setting<bool> isTrigger{*this, false};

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
    void SettingsWritten();

    uint32_t proxy_ = kNoProxy;
};
