#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"

// How a push is measured: a force acts through one fixed step and depends on mass; an
// impulse acts at once; the acceleration and velocity forms ignore mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A physics body. Its colliders (on its object and below it) carry its trigger contacts. A dynamic
// (non-kinematic) body is moved by the physics step: gravity, pushes, and resting and tumbling on
// the solid colliders around it, which it does not sink into. A kinematic body is moved by game
// code only. A dynamic body that has come to rest sleeps until it is pushed or loses its support.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // World space, in units and radians per second.
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push at a world point, which also turns the body about its centre.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // A blast at `center`: it pushes the body's nearest point away from the centre (lowered by
    // upwardsModifier, which lifts the push), with full strength at the centre weakening linearly to
    // nothing at `radius` (a radius of 0 does not weaken). Pushing the nearest point rather than the
    // centre of mass makes an off-centre blast tumble the body over.
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void WakeUp();

    // The body's centre of mass: the middle of its colliders, or its object's position without any.
    Vec3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyIntegrator;
    friend class PhysicsWorld;

    float InverseMass() const;
    // The impulse a push amounts to, in mass times velocity.
    Vec3 ImpulseOf(const Vec3& force, ForceMode mode) const;

    Vec3 pendingImpulse_{0.0f};
    Vec3 pendingAngularImpulse_{0.0f};
    bool sleeping_ = false;
    float restingSeconds_ = 0.0f;
    bool registered_ = false;
};
