#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Template.h"

// One arrow of a tower. A launch slides it along its parent's z axis to moveDistance; the first
// collider it touches on the way ends the flight (hurting a player or an enemy), and every end of
// a flight sends it back to where it rests. Each launch and each end leaves a puff of smoke.
class Arrow : public Component {
public:
    // The local z the arrow flies to: a place in its parent's frame, not an offset.
    float moveDistance = -5.0f;
    float moveSpeed = 3.0f;
    bool isLaunched = false;
    int damage = 7;
    Template psPuff;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // Fires the arrow from its resting place; one still in flight first ends at its end point.
    void Launch();
    // Where a flight starts and where it ends, in the world.
    Vec3 RestPoint() const;
    Vec3 EndPoint() const;

    static constexpr float kPuffBehind = 0.2f;

private:
    void SpawnPuff();
    void DoReset();
    void DisableMe();
    Vec3 InParentSpace(const Vec3& local) const;

    // The local resting place, recorded before the first frame.
    Vec3 oriPos{0.0f};
};
