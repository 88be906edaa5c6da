#pragma once

#include <vector>

#include "core/Types.h"
#include "platform/physics/ColliderShape.h"

class Rigidbody;

// Moves one dynamic body through a fixed step: gravity and the pushes it was given, then its
// contacts with the solid shapes around it (no bounce, with friction), then its new pose. The
// contacts are the corners of its boxes and the lowest points of its spheres against the solids,
// including those it is about to reach in this step, so it lands on them instead of sinking in.
// A body that stays slow while supported falls asleep.
class BodyIntegrator {
public:
    static constexpr float kGravity = -9.81f;

    // How far around its shapes a body may reach in one step: the solids to hand to Advance.
    static float ContactReach(const Rigidbody& body, const std::vector<ColliderShape>& bodyShapes,
                              float deltaTime);
    static void Advance(Rigidbody& body, const std::vector<ColliderShape>& bodyShapes,
                        const std::vector<ColliderShape>& solids, float deltaTime);
    // Whether a resting body still has something to rest on.
    static bool IsSupported(const std::vector<ColliderShape>& bodyShapes,
                            const std::vector<ColliderShape>& solids);
};
