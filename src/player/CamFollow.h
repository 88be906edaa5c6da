#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class PlayerSquare;

// Moves the camera rig, which carries the camera and the fog. While the player's target cell is
// ahead of the rig the rig follows it quickly; otherwise it creeps forward on its own, and a player
// left more than 4 units behind is caught by the fog.
class CamFollow : public Component {
public:
    float followSpeed = 10.0f;
    // The rig's goal point of the current physics step.
    Vec3 targetPosition{0.0f};
    // The creep goal is always 1 unit ahead, so this is the creep speed in units per second.
    float killMoveSpeed = 10.0f;
    Ref<PlayerSquare> player;

    void Start() override;
    void FixedUpdate() override;

    // How much further the rig may creep before it catches the player: kCatchMargin with the rig
    // level with the player's target cell, 0 or less once it has caught them.
    float DistanceToCatch() const;

    // How far the rig may creep beyond the player's target cell before the fog kills.
    static constexpr float kCatchMargin = 4.0f;
    // The player's target must lead the rig by more than this for the rig to follow.
    static constexpr float kFollowLead = 0.3f;
};
