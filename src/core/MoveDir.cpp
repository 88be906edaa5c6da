/*
 * Turns a move direction into its cell offset, swipe direction and model yaw, and compares grid
 * points within a tolerance.
 */
#include "core/MoveDir.h"

#include <glm/geometric.hpp>

Vec3 MoveOffset(MoveDir dir) {
    switch (dir) {
        case MoveDir::Forward:
            return {0.0f, 0.0f, 1.0f};
        case MoveDir::Backward:
            return {0.0f, 0.0f, -1.0f};
        case MoveDir::Left:
            return {-1.0f, 0.0f, 0.0f};
        case MoveDir::Right:
            return {1.0f, 0.0f, 0.0f};
        case MoveDir::None:
            break;
    }
    return {0.0f, 0.0f, 0.0f};
}

// Forward's step of z = 1 becomes a swipe of y = 1, up the screen.
Vec2 SwipeDirection(MoveDir dir) {
    const Vec3 step = MoveOffset(dir);
    return {step.x, step.z};
}

float MoveYaw(MoveDir dir) {
    switch (dir) {
        case MoveDir::Backward:
            return 180.0f;
        case MoveDir::Left:
            return -90.0f;
        case MoveDir::Right:
            return 90.0f;
        case MoveDir::Forward:
        case MoveDir::None:
            break;
    }
    return 0.0f;
}

// Points less than 1e-5 apart pass; a gap of 0.001 squares to 1e-6 and fails.
bool SamePlace(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
