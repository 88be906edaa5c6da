#pragma once

#include <vector>

#include "core/Types.h"
#include "platform/object/Component.h"

// Makes the fog's cloud puffs billow: each child sways across, bobs and swells on its own slow
// rhythm around where the scene put it. It runs on game time, so the fog holds still in a pause.
class FogDrift : public Component {
public:
    float swayDistance = 0.45f;
    float bobHeight = 0.25f;
    float swell = 0.12f;
    // Radians per second of the slowest rhythm; each puff runs a little faster than the last.
    float tempo = 0.7f;

    void Start() override;
    void Update() override;

private:
    struct Puff {
        Vec3 position;
        Vec3 scale;
        float phase;
        float rate;
    };
    std::vector<Puff> puffs_;
    float clock_ = 0.0f;
};
