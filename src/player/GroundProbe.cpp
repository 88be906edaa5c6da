/*
 * Finds what occupies a cell by casting one ray down through it, and returns nothing when the ray
 * meets nothing.
 */
#include "player/GroundProbe.h"

#include "platform/object/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

std::optional<GroundProbe::Hit> GroundProbe::At(PhysicsWorld& physics, const Vec3& point) {
    const Vec3 origin{point.x, point.y + kRayStartHeight, point.z};
    std::optional<RaycastHit> hit = physics.Raycast(origin, {0.0f, -1.0f, 0.0f}, kRayLength);
    if (!hit) return std::nullopt;
    GameObject& object = hit->gameObject();
    const Vec3 centre = object.transform().Position();
    // Taking x and z from the object centres the result on it even when the asked point was a
    // little off.
    return Hit{&object, {centre.x, hit->point.y, centre.z}};
}
