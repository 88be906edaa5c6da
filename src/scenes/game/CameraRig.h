#pragma once

class CamFollow;
class Scene;

// The object that chases the player: the main camera looking forward and down over the player,
// and behind it the fog, a drifting wall of cloud whose front reaches the player's cell just as
// the rig has crept 4 units beyond it.
class CameraRig {
public:
    static CamFollow& Build(Scene& scene);

    static constexpr float kFollowSpeed = 10.0f;
    // Units per second: a player who keeps hopping forward (a hop and a rest take a second)
    // outruns it; one who dawdles does not.
    static constexpr float kCreepSpeed = 0.5f;
};
