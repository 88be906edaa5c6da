#pragma once

#include "core/Types.h"

// A move request of the player's character on the square grid.
enum class MoveDir { None = 0, Forward = 1, Backward = 2, Right = 3, Left = 4 };

// The cell offset a move adds to the player's position.
Vec3 MoveOffset(MoveDir dir);
// The direction of the swipe that asks for a move, with screen y pointing up.
Vec2 SwipeDirection(MoveDir dir);
// The yaw, in degrees, the character's model faces for a move.
float MoveYaw(MoveDir dir);
// True when two points are one place on the grid (squared distance below 1e-10): a move that
// stays put hops in place, and a strike finds its target still there.
bool SamePlace(const Vec3& a, const Vec3& b);
