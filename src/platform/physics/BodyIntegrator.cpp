/*
 * Steps a rigid body by updating its velocity first, correcting that velocity at the contacts, and
 * only then moving the pose. Advance copies the body's motion into a BodyState, gathers Contacts
 * from the shapes, turns them into SolverContacts with Prepare, and lets Solve apply impulses to
 * the BodyState. The result is written back to the transform and the body. The solids do not move
 * and receive no impulses. Nothing about the contacts is carried to the next step; only the
 * resting time and sleep flag persist on the body.
 */
#include "platform/physics/BodyIntegrator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/object/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Contacts closer than this are kept even while still apart.
constexpr float kContactMargin = 0.02f;
// Penetration left alone, so that resting contacts do not flicker on and off.
constexpr float kPenetrationSlop = 0.005f;
// Share of the remaining penetration pushed out per step, and the fastest such push.
constexpr float kCorrectionRate = 0.2f;
constexpr float kMaxCorrectionSpeed = 2.0f;
// Largest friction impulse as a share of the normal impulse, applied to each of the two tangents
// separately.
constexpr float kFriction = 0.6f;
// Each pass over the contacts disturbs the ones solved earlier, so several passes are needed for
// them to agree, as with the four corners of a resting box.
constexpr int kSolverIterations = 12;
// A body must stay below both this speed and the angular one, in radians per second, for
// kSecondsToSleep without a break before it sleeps.
constexpr float kSleepSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.15f;
constexpr float kSecondsToSleep = 0.5f;
constexpr float kMaxAngularSpeed = 50.0f;
// A point pushed out through a face that lands inside another solid went the wrong way: that face
// is shared with a neighbour (the seam between two tiles) and the contact belongs to another face.
constexpr float kFaceProbe = 0.01f;

// The normal points out of the solid, toward the side the body is pushed to. A positive separation
// is a gap, a negative one a depth.
struct Contact {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float separation = 0.0f;
};

// A contact in the form Solve needs. The arm runs from the body's centre to the contact point, and
// the impulse fields hold running totals for the step, not the latest increments.
struct SolverContact {
    Vec3 arm{0.0f};
    Vec3 normal{0.0f};
    Vec3 tangents[2];
    float normalMass = 0.0f;
    float tangentMass[2] = {0.0f, 0.0f};
    float targetSpeed = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse[2] = {0.0f, 0.0f};
};

// Working copy of the motion during one step. Both the inertia and the contact arms are in world
// axes and stay fixed while Solve runs.
struct BodyState {
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};
    float inverseMass = 0.0f;
    glm::mat3 inverseInertia{0.0f};

    Vec3 VelocityAt(const Vec3& arm) const { return velocity + glm::cross(angularVelocity, arm); }
    void ApplyImpulse(const Vec3& impulse, const Vec3& arm) {
        velocity += impulse * inverseMass;
        angularVelocity += inverseInertia * glm::cross(arm, impulse);
    }
    // The mass the body seems to have when pushed along a unit direction at this arm. With an
    // inverse mass of 0.5 and a push through the centre, the turn is zero and the result is 2; off
    // centre the body also spins, so it is lower. Zero stands for a body that cannot be moved, and
    // makes the impulse zero.
    float MassAlong(const Vec3& direction, const Vec3& arm) const {
        const Vec3 turn = glm::cross(arm, direction);
        const float inverse = inverseMass + glm::dot(turn, inverseInertia * turn);
        return inverse > 0.0f ? 1.0f / inverse : 0.0f;
    }
};

Vec3 AnyPerpendicular(const Vec3& unit) {
    // The helper axis must not be nearly parallel to the input, or the cross product would vanish
    // and could not be normalized.
    const Vec3 other = std::abs(unit.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::normalize(glm::cross(unit, other));
}

bool InsideAnotherSolid(const Vec3& point, size_t self, const std::vector<ColliderShape>& solids) {
    for (size_t i = 0; i < solids.size(); ++i) {
        if (i != self && solids[i].ContainsDeeply(point, 0.0f)) return true;
    }
    return false;
}

// How a point stands against one solid: its distance outside (or depth inside, negative) and
// the direction that leads out.
std::optional<Contact> PointAgainst(const Vec3& point, size_t index, const std::vector<ColliderShape>& solids,
                                    float margin) {
    const ColliderShape& solid = solids[index];
    if (solid.kind == ColliderShape::Kind::Sphere) {
        const Vec3 offset = point - solid.center;
        const float distance = glm::length(offset);
        const float separation = distance - solid.radius;
        if (separation > margin) return std::nullopt;
        // A point at the very centre has no outward direction, so up is chosen instead of dividing
        // by zero.
        return Contact{point, distance > 1e-9f ? offset / distance : Vec3(0, 1, 0), separation};
    }
    // The axes are orthonormal, so the transpose undoes the rotation and the box test becomes a
    // clamp in the box's own space.
    const Vec3 local = glm::transpose(solid.axes) * (point - solid.center);
    const Vec3 clamped = glm::clamp(local, -solid.halfExtents, solid.halfExtents);
    const Vec3 gap = local - clamped;
    const float distance = glm::length(gap);
    if (distance > 0.0f) {
        if (distance > margin) return std::nullopt;
        return Contact{point, solid.axes * (gap / distance), distance};
    }
    // Inside: leave through the nearest face that is not shared with a neighbouring solid.
    std::array<int, 3> order{0, 1, 2};
    // Distance from the point to the nearer face on each axis. In a box with half extents (1, 1,
    // 1), the point (0.2, 0.9, 0) has depths (0.8, 0.1, 1), so the axes are tried as y, x, z, and
    // the first candidate is the +y face with separation -0.1.
    const Vec3 depth = solid.halfExtents - glm::abs(local);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] < depth[b]; });
    std::optional<Contact> nearest;
    for (int axis : order) {
        Vec3 localNormal{0.0f};
        localNormal[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
        const Contact contact{point, solid.axes * localNormal, -depth[axis]};
        if (!nearest) nearest = contact;
        const Vec3 outside = point + contact.normal * (depth[axis] + kFaceProbe);
        if (!InsideAnotherSolid(outside, index, solids)) return contact;
    }
    // Each candidate face leads into another solid, so the shallowest way out is used rather than
    // losing the contact.
    return nearest;
}

void CollectContacts(const ColliderShape& shape, const std::vector<ColliderShape>& solids, float margin,
                     std::vector<Contact>& contacts) {
    const Bounds reach = shape.WorldBounds().Expanded(margin);
    for (size_t index = 0; index < solids.size(); ++index) {
        if (!reach.Intersects(solids[index].WorldBounds())) continue;
        if (shape.kind == ColliderShape::Kind::Sphere) {
            // A sphere is tested as its centre point with the margin widened by the radius, then
            // the contact is moved to the surface. With radius 0.5 and the centre 0.48 outside a
            // face, the separation becomes -0.02.
            auto centre = PointAgainst(shape.center, index, solids, margin + shape.radius);
            if (!centre) continue;
            centre->point = shape.center - centre->normal * shape.radius;
            centre->separation -= shape.radius;
            contacts.push_back(*centre);
            continue;
        }
        // The three low bits of the number choose the signs: corner 5, binary 101, is +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 sign{(corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                            (corner & 4) ? 1.0f : -1.0f};
            const Vec3 point = shape.center + shape.axes * (sign * shape.halfExtents);
            if (auto contact = PointAgainst(point, index, solids, margin)) contacts.push_back(*contact);
        }
    }
}

// Returns the inverse inertia in world axes. The floor keeps a shape with no size from dividing by
// zero; a body without colliders is treated as a sphere of radius 0.5.
glm::mat3 InverseInertia(const std::vector<ColliderShape>& shapes, float mass) {
    // The first collider stands for the body's mass distribution.
    const float floor = 1e-6f * mass;
    if (shapes.empty() || shapes[0].kind == ColliderShape::Kind::Sphere) {
        const float radius = shapes.empty() ? 0.5f : shapes[0].radius;
        return glm::mat3(1.0f / std::max(0.4f * mass * radius * radius, floor));
    }
    const ColliderShape& box = shapes[0];
    const Vec3 h2 = box.halfExtents * box.halfExtents;
    // Solid box formula written for half extents, hence a third instead of a twelfth: mass 3 and
    // half extents (1, 2, 3) give (13, 10, 5).
    const Vec3 inertia = mass / 3.0f * Vec3(h2.y + h2.z, h2.x + h2.z, h2.x + h2.y);
    const glm::mat3 inverseLocal{glm::vec3(1.0f / std::max(inertia.x, floor), 0.0f, 0.0f),
                                 glm::vec3(0.0f, 1.0f / std::max(inertia.y, floor), 0.0f),
                                 glm::vec3(0.0f, 0.0f, 1.0f / std::max(inertia.z, floor))};
    return box.axes * inverseLocal * glm::transpose(box.axes);
}

// Plain average of the shape centres, not weighted by size. The body turns about this point, which
// may differ from the transform's position.
Vec3 CentreOf(const std::vector<ColliderShape>& shapes, const Vec3& fallback) {
    if (shapes.empty()) return fallback;
    Vec3 sum{0.0f};
    for (const ColliderShape& shape : shapes) sum += shape.center;
    return sum / static_cast<float>(shapes.size());
}

// Sets the speed along the normal that each contact should end with. With a step of 0.02, a gap of
// 0.01 allows an approach at 0.5; a depth of 0.055 asks for 0.2 * 0.05 / 0.02 = 0.5 outward; a
// depth of 0.305 would ask for 3 and is capped at 2.
std::vector<SolverContact> Prepare(const std::vector<Contact>& contacts, const Vec3& centre,
                                   const BodyState& state, float deltaTime) {
    std::vector<SolverContact> prepared;
    prepared.reserve(contacts.size());
    for (const Contact& contact : contacts) {
        SolverContact solver;
        solver.arm = contact.point - centre;
        solver.normal = contact.normal;
        solver.tangents[0] = AnyPerpendicular(contact.normal);
        solver.tangents[1] = glm::cross(contact.normal, solver.tangents[0]);
        solver.normalMass = state.MassAlong(contact.normal, solver.arm);
        for (int t = 0; t < 2; ++t) solver.tangentMass[t] = state.MassAlong(solver.tangents[t], solver.arm);
        // Still apart: it may close the gap this step but not more. Inside: it is pushed out gently.
        solver.targetSpeed =
            contact.separation > 0.0f
                ? -contact.separation / deltaTime
                : std::min(
                      kCorrectionRate * std::max(0.0f, -contact.separation - kPenetrationSlop) / deltaTime,
                      kMaxCorrectionSpeed);
        prepared.push_back(solver);
    }
    return prepared;
}

void Solve(std::vector<SolverContact>& contacts, BodyState& state) {
    for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
        for (SolverContact& contact : contacts) {
            const float normalSpeed = glm::dot(state.VelocityAt(contact.arm), contact.normal);
            // The running total is clamped, not the increment, so a later pass may take back part
            // of an earlier push while the contact as a whole still never pulls the body in.
            const float total = std::max(
                contact.normalImpulse + contact.normalMass * (contact.targetSpeed - normalSpeed), 0.0f);
            state.ApplyImpulse(contact.normal * (total - contact.normalImpulse), contact.arm);
            contact.normalImpulse = total;

            // Friction follows the normal impulse just updated: a total of 10 limits each tangent
            // to between -6 and 6. Within that limit it cancels the slide entirely.
            const float limit = kFriction * contact.normalImpulse;
            for (int t = 0; t < 2; ++t) {
                const float slide = glm::dot(state.VelocityAt(contact.arm), contact.tangents[t]);
                const float held =
                    std::clamp(contact.tangentImpulse[t] - contact.tangentMass[t] * slide, -limit, limit);
                state.ApplyImpulse(contact.tangents[t] * (held - contact.tangentImpulse[t]), contact.arm);
                contact.tangentImpulse[t] = held;
            }
        }
    }
}

std::vector<Contact> ContactsOf(const std::vector<ColliderShape>& bodyShapes,
                                const std::vector<ColliderShape>& solids, float margin) {
    std::vector<Contact> contacts;
    for (const ColliderShape& shape : bodyShapes) CollectContacts(shape, solids, margin, contacts);
    return contacts;
}

}  // namespace

// Adds the distance the body can cover in the step to the fixed margin, counting spin as the speed
// of a point half a box diagonal away. At rest with a step of 0.02 this is 0.02 + 9.81 * 0.02 *
// 0.02, about 0.024.
float BodyIntegrator::ContactReach(const Rigidbody& body, const std::vector<ColliderShape>& bodyShapes,
                                   float deltaTime) {
    float size = 0.0f;
    for (const ColliderShape& shape : bodyShapes)
        size = std::max(size, glm::length(shape.WorldBounds().Extents()));
    const float speed = glm::length(body.velocity) + glm::length(body.angularVelocity) * size;
    return kContactMargin + (speed + std::abs(kGravity) * deltaTime) * deltaTime;
}

bool BodyIntegrator::IsSupported(const std::vector<ColliderShape>& bodyShapes,
                                 const std::vector<ColliderShape>& solids) {
    return !ContactsOf(bodyShapes, solids, kContactMargin).empty();
}

void BodyIntegrator::Advance(Rigidbody& body, const std::vector<ColliderShape>& bodyShapes,
                             const std::vector<ColliderShape>& solids, float deltaTime) {
    // Prepare divides by the step, so it must be positive. Returning here also leaves the pending
    // impulses waiting for the next real step.
    if (deltaTime <= 0.0f) return;
    Transform& transform = body.transform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 centre = CentreOf(bodyShapes, position);

    BodyState state;
    state.inverseMass = body.InverseMass();
    // The mass is recovered from its inverse, so a body handed to Advance must have a nonzero
    // inverse mass.
    state.inverseInertia = InverseInertia(bodyShapes, 1.0f / state.inverseMass);
    state.velocity = body.velocity;
    state.angularVelocity = body.angularVelocity;
    if (body.useGravity) state.velocity.y += kGravity * deltaTime;
    state.velocity += body.pendingImpulse_ * state.inverseMass;
    state.angularVelocity += state.inverseInertia * body.pendingAngularImpulse_;
    // Cleared once taken over, so that a push acts in a single step.
    body.pendingImpulse_ = Vec3(0.0f);
    body.pendingAngularImpulse_ = Vec3(0.0f);
    // Dividing, rather than subtracting a share, keeps even a huge drag from reversing the motion:
    // drag 1 and a step of 0.02 divide by 1.02. Negative drag counts as none.
    state.velocity /= 1.0f + std::max(body.drag, 0.0f) * deltaTime;
    state.angularVelocity /= 1.0f + std::max(body.angularDrag, 0.0f) * deltaTime;
    const float angularSpeed = glm::length(state.angularVelocity);
    if (angularSpeed > kMaxAngularSpeed) state.angularVelocity *= kMaxAngularSpeed / angularSpeed;

    const std::vector<Contact> contacts =
        ContactsOf(bodyShapes, solids, ContactReach(body, bodyShapes, deltaTime));
    std::vector<SolverContact> prepared = Prepare(contacts, centre, state, deltaTime);
    Solve(prepared, state);

    const Vec3 newCentre = centre + state.velocity * deltaTime;
    const Vec3& spin = state.angularVelocity;
    // Adds half the spin times the rotation, scaled by the step. The spin stands on the left
    // because it is in world axes, and the sum must be normalized because it is no longer of unit
    // length.
    const Quat newRotation =
        glm::normalize(rotation + Quat(0.0f, spin.x, spin.y, spin.z) * rotation * (0.5f * deltaTime));
    // The offset from the centre to the transform's position is turned back to body axes and out
    // again with the new rotation, so the shapes stay rigidly attached while the body turns about
    // its centre.
    const Vec3 centreToPosition = newRotation * (glm::inverse(rotation) * (position - centre));
    transform.SetPosition(newCentre + centreToPosition);
    transform.SetRotation(newRotation);
    body.velocity = state.velocity;
    body.angularVelocity = state.angularVelocity;

    const bool slow =
        glm::length(state.velocity) < kSleepSpeed && glm::length(state.angularVelocity) < kSleepAngularSpeed;
    // Being slow in mid-air does not count, as at the top of a throw. One fast or contact-free
    // step starts the time again from zero.
    body.restingSeconds_ = (slow && !contacts.empty()) ? body.restingSeconds_ + deltaTime : 0.0f;
    if (body.restingSeconds_ >= kSecondsToSleep) {
        body.sleeping_ = true;
        body.velocity = Vec3(0.0f);
        body.angularVelocity = Vec3(0.0f);
    }
}
