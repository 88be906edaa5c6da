/*
 * Ties a collider to its object and its scene's physics world: it is registered while enabled, and
 * setting writes are passed on to the world.
 */
#include "platform/physics/Collider.h"

#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

const std::string& Collider::tag() const {
    return gameObject().tag;
}

bool Collider::CompareTag(std::string_view other) const {
    return gameObject().CompareTag(other);
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    gameObject().SetTracksPose(true);
    physics().Register(*this);
}

void Collider::OnDisable() {
    physics().Unregister(*this);
}

void Collider::SettingsWritten() {
    // Without a proxy there is no copy to update; Register reads the settings when it makes one.
    if (proxy_ != kNoProxy) physics().SettingsWritten(*this);
}
