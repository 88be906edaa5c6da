#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"

// Moves its object over a hexagonal grid with three keys: A forward-left, W forward, D
// forward-right. The object slides at a constant speed to each next cell, rising a little with
// every step, and takes the next step only once it has arrived. The first goal is the world
// origin, so an object placed elsewhere slides there first.
class PlayerController : public Component {
public:
    // Units per second.
    float _movementSpeed = 5.0f;

    void Update() override;

    // dir -1 forward-left, 0 forward, +1 forward-right; taken only once the last step has arrived.
    void TryMove(int dir);

    // How much every step raises the goal.
    static constexpr float kRisePerStep = 0.6f;

private:
    void ReadKeys();
    void Move(int dir);
    void SlideTowardsTarget();

    Vec3 _targetMovement{0.0f};
    bool _hasArrived = true;
};
