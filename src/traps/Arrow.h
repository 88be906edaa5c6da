#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Template.h"

// One arrow of a tower. A launch slides it along its parent's z axis to moveDistance; the first
// collider it touches on the way ends the flight (hurting a player or an enemy), and every end of
// a flight sends it back to where it rests. Each launch and each end leaves a puff of smoke.
class Arrow : public Component {
public:
    // Settings, from the template.
    // The local z the arrow flies to: a place in its parent's frame, not an offset.
    float moveDistance = -5.0f;
    // Units per second of the flight.
    float moveSpeed = 3.0f;
    // Health taken from the player or the enemy the arrow meets.
    int damage = 7;
    // Copied at each launch and at each end of a flight.
    Template psPuff;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // Fires the arrow from its resting place; one still in flight first ends at its end point.
    void Launch();
    // Where a flight starts and where it ends, in the world.
    Vec3 RestPoint() const;
    Vec3 EndPoint() const;
    // In flight.
    bool IsLaunched() const { return isLaunched; }

    static constexpr float kPuffBehind = 0.2f;

private:
    void SpawnPuff();
    void DoReset();
    void DisableMe();
    Vec3 InParentSpace(const Vec3& local) const;

    // The run state, under the names the arrow's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    // The local resting place, recorded before the first frame.
    Vec3 oriPos{0.0f};
    bool isLaunched = false;
    // NOLINTEND(readability-identifier-naming)
};
