#include "app/AutoplayHazards.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "traps/Arrow.h"
#include "traps/ArrowTower.h"
#include "traps/FlameThrower.h"
#include "traps/SpikeTrap.h"

namespace {

// Arrows fly at most this far from their tower; flames reach the cells beside their thrower.
constexpr float kArrowReach = 6.0f;
constexpr float kFlameReach = 1.6f;
// Half the width of what an arrow hits, with room to spare.
constexpr float kArrowHalfWidth = 0.7f;
// How far to each side of a cell's heading the flame still touches someone standing there: wide
// beside the thrower, narrow on a diagonal.
constexpr float kFlameBesideDegrees = 35.0f;
constexpr float kFlameDiagonalDegrees = 15.0f;

float HorizontalDistanceToSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec2 p{point.x, point.z};
    const Vec2 a{from.x, from.z};
    const Vec2 ab = Vec2{to.x, to.z} - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

float HeadingDegrees(const Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

bool AutoplayHazards::Dangerous(PhysicsWorld& physics, const Vec3& cell) {
    return SpikeAboutToStrike(physics, cell) || InArrowPath(physics, cell) || FlameComing(physics, cell);
}

// A spike that has just struck gives a whole cycle to cross; any other moment may be the next strike.
bool AutoplayHazards::SpikeAboutToStrike(PhysicsWorld& physics, const Vec3& cell) {
    for (Collider* collider : physics.OverlapSphere(cell + Vec3(0.0f, 0.05f, 0.0f), 0.3f)) {
        const SpikeTrap* trap = collider->gameObject().GetComponent<SpikeTrap>();
        if (trap && !trap->IsRaised()) return true;
    }
    return false;
}

bool AutoplayHazards::InArrowPath(PhysicsWorld& physics, const Vec3& cell) {
    for (Collider* collider : physics.OverlapSphere(cell, kArrowReach)) {
        const ArrowTower* tower = collider->gameObject().GetComponent<ArrowTower>();
        if (!tower) continue;
        const bool volleySoon = tower->SecondsUntilVolley() < kExposureSeconds;
        for (const Arrow* arrow : {tower->arrow1.Get(), tower->arrow2.Get()}) {
            if (!arrow) continue;
            if (!arrow->IsLaunched() && !volleySoon) continue;
            const Vec3 from = arrow->IsLaunched() ? arrow->transform().Position() : arrow->RestPoint();
            if (HorizontalDistanceToSegment(cell, from, arrow->EndPoint()) < kArrowHalfWidth) return true;
        }
    }
    return false;
}

bool AutoplayHazards::FlameComing(PhysicsWorld& physics, const Vec3& cell) {
    for (Collider* collider : physics.OverlapBox(cell + Vec3(0.0f, 0.5f, 0.0f), Vec3(0.3f, 0.45f, 0.3f))) {
        if (collider->CompareTag(Tags::kFire)) return true;
    }
    for (Collider* collider : physics.OverlapSphere(cell, kFlameReach)) {
        const FlameThrower* thrower = collider->gameObject().GetComponent<FlameThrower>();
        if (!thrower || !thrower->rotater) continue;
        const Vec3 toCell = cell - thrower->transform().Position();
        const float reach =
            glm::length(Vec2(toCell.x, toCell.z)) < 1.2f ? kFlameBesideDegrees : kFlameDiagonalDegrees;
        // The rotater's yaw only grows, so the flame comes round from smaller headings: it must not
        // reach the cell while the player is there, nor still be over it.
        const float degreesPerSecond = FlameThrower::kLegDegrees / thrower->timeToRotate;
        const float coming = reach + kExposureSeconds * degreesPerSecond;
        const float ahead = std::fmod(
            HeadingDegrees(toCell) - HeadingDegrees(thrower->rotater->transform().Forward()) + 720.0f,
            360.0f);
        if (ahead < coming || ahead > 360.0f - reach) return true;
    }
    return false;
}
