#include "prototypes/PlayerController.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "world/Math.h"

namespace {

constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

// At most maxDistance of the way, landing exactly on the target when it is closer than that.
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const Vec3 delta = to - from;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + delta / distance * maxDistance;
}

}  // namespace

void PlayerController::Update() {
    ReadKeys();
    SlideTowardsTarget();
}

void PlayerController::TryMove(int dir) {
    if (!_hasArrived) return;
    _hasArrived = false;
    Move(dir);
}

void PlayerController::ReadKeys() {
    // Each accepted key clears _hasArrived, so one step a frame at most, A first.
    if (input().GetKeyDown(KeyCode::A)) TryMove(-1);
    if (input().GetKeyDown(KeyCode::W)) TryMove(0);
    if (input().GetKeyDown(KeyCode::D)) TryMove(1);
}

void PlayerController::Move(int dir) {
    const Vec3 step = dir == 0 ? kForward * Math::HEX_Z
                               : kForward * Math::HEX_Z_HALF + kRight * Math::HEX_X * static_cast<float>(dir);
    _targetMovement += step + Vec3(0.0f, kRisePerStep, 0.0f);
}

void PlayerController::SlideTowardsTarget() {
    const Vec3 here = transform().Position();
    const Vec3 moved = MoveTowards(here, _targetMovement, time().DeltaTime() * _movementSpeed);
    transform().SetPosition(moved);
    const Vec3 left = _targetMovement - moved;
    if (glm::dot(left, left) < 1e-10f) _hasArrived = true;
}
