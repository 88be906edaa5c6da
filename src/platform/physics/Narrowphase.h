#pragma once

#include <optional>

#include "core/Types.h"
#include "platform/physics/ColliderShape.h"

// Exact tests between collider shapes, rays and points.
namespace Narrowphase {

// Shapes that meet by less than this (faces of neighbouring tiles, a player standing next to a
// fire) only touch: they do not overlap.
inline constexpr float kTouchTolerance = 1e-4f;

struct RayHit {
    float distance = 0.0f;
    Vec3 normal{0.0f};
};

// The ray's entry into the shape within maxDistance. A ray that starts inside the shape does not hit it.
std::optional<RayHit> Raycast(const ColliderShape& shape, const Vec3& origin, const Vec3& unitDirection,
                              float maxDistance);

// True when the shapes overlap by more than kTouchTolerance.
bool Overlap(const ColliderShape& a, const ColliderShape& b);

}  // namespace Narrowphase
