/*
 * Turns pushes of several kinds into impulses and adds them to two pending sums, linear and
 * angular, instead of changing the velocity here. An accepted push also wakes the body, while a
 * kinematic body ignores it. Blasts and the centre of mass ask the physics world for the body's
 * collider shapes, and switching the component on or off registers it there or removes it.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <limits>

#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace {
// Zero and negative masses are raised to this, so the inverse mass stays finite and positive.
constexpr float kMinimumMass = 1e-7f;
}

float Rigidbody::InverseMass() const {
    return 1.0f / std::max(mass, kMinimumMass);
}

Vec3 Rigidbody::ImpulseOf(const Vec3& force, ForceMode mode) const {
    const float step = time().FixedDeltaTime();
    const float bodyMass = std::max(mass, kMinimumMass);
    switch (mode) {
        case ForceMode::Force:
            return force * step;
        case ForceMode::Acceleration:
            // With mass 2 and a step of 0.02, an acceleration of 10 gives an impulse of 0.4, a
            // velocity change of 0.2 once divided by the mass.
            return force * step * bodyMass;
        case ForceMode::Impulse:
            return force;
        case ForceMode::VelocityChange:
            return force * bodyMass;
    }
    return Vec3(0.0f);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    pendingImpulse_ += ImpulseOf(force, mode);
    WakeUp();
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    pendingAngularImpulse_ += ImpulseOf(torque, mode);
    WakeUp();
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (isKinematic) return;
    const Vec3 impulse = ImpulseOf(force, mode);
    pendingImpulse_ += impulse;
    // The cross product with the lever arm: a push in line with the centre of mass adds no turn.
    pendingAngularImpulse_ += glm::cross(position - WorldCenterOfMass(), impulse);
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic) return;
    const Vec3 centerOfMass = WorldCenterOfMass();
    Vec3 nearest = centerOfMass;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const ColliderShape& shape : physics().ShapesOf(*this)) {
        const Vec3 point = shape.ClosestPoint(center);
        const float distance = glm::length(point - center);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    const float distance = glm::length(nearest - center);
    if (radius > 0.0f && distance >= radius) return;
    // With force 100 and radius 4, a nearest point 1 unit away is pushed with 75.
    const float strength = radius > 0.0f ? force * (1.0f - distance / radius) : force;
    const Vec3 blastOrigin = center - Vec3(0.0f, upwardsModifier, 0.0f);
    Vec3 direction = nearest - blastOrigin;
    // Normalizing a zero vector gives NaN, so a push without a usable direction aims at the centre
    // of mass instead, and failing that straight up.
    if (glm::dot(direction, direction) < 1e-12f) direction = centerOfMass - blastOrigin;
    if (glm::dot(direction, direction) < 1e-12f) direction = Vec3(0.0f, 1.0f, 0.0f);
    AddForceAtPosition(glm::normalize(direction) * strength, nearest, mode);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    restingSeconds_ = 0.0f;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const std::vector<ColliderShape> shapes = physics().ShapesOf(*this);
    if (shapes.empty()) return transform().Position();
    Vec3 sum{0.0f};
    // Each shape counts equally, whatever its size.
    for (const ColliderShape& shape : shapes) sum += shape.center;
    return sum / static_cast<float>(shapes.size());
}

void Rigidbody::OnEnable() {
    physics().Register(*this);
}

void Rigidbody::OnDisable() {
    physics().Unregister(*this);
}
