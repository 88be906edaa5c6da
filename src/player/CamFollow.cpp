/*
 * Picks a goal for the rig in each physics step, moves it part of the way there, then checks
 * whether it has passed the player's target cell by too much.
 */
#include "player/CamFollow.h"

#include <algorithm>
#include <climits>

#include "platform/object/Scene.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"

void CamFollow::Start() {
    player = scene().FindObjectOfType<PlayerSquare>();
}

void CamFollow::FixedUpdate() {
    if (PlayerSquare::isDead) return;
    const Vec3 target = PlayerSquare::targetPosition;
    const Vec3 rig = transform().Position();
    float rate = killMoveSpeed;
    if (target.z > rig.z + kFollowLead) {
        targetPosition = target;
        rate = followSpeed;
    } else {
        // Only z creeps; x and y still head for the target.
        targetPosition = {target.x, target.y, rig.z + 1.0f};
    }
    // A step of 0.02 s at rate 10 covers a fifth of the way. The upper limit stops a long step
    // from overshooting the goal.
    const float fraction = std::clamp(time().FixedDeltaTime() * rate, 0.0f, 1.0f);
    const Vec3 moved = rig + (targetPosition - rig) * fraction;
    transform().SetPosition(moved);
    if (moved.z - target.z > kCatchMargin && player) {
        // Whatever the health, this kills; kept in range for a health near the int limit.
        player->TakeDamageFrom(static_cast<int>(std::min<long long>(player->health + 100LL, INT_MAX)),
                               DamageTally::Source::Fog);
    }
}

float CamFollow::DistanceToCatch() const {
    return kCatchMargin - (transform().Position().z - PlayerSquare::targetPosition.z);
}
