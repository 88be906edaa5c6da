#pragma once

#include "core/Types.h"

class Transform;

// Shakes the local position: it visits `vibrato` offsets one after another along straight
// segments and ends back at the start. The first offset points anywhere; each next one points
// back against the last, turned from it by up to `randomness` degrees. With fadeOut the offsets
// shrink towards the end. Directions come from the shared random generator.
class TweenShakeTrack {
public:
    TweenShakeTrack(Transform& target, const Vec3& strength, int vibrato, float randomness, bool fadeOut);

    void Capture();
    void Prepare() { Restart(); }
    void NextLoop(bool /*incremental*/) { Restart(); }
    void Apply(float linear, float eased);

private:
    void Restart();
    void NextSegment();

    Transform* target_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec3 start_{0.0f};
    int segment_ = 0;
    Vec3 segmentFrom_{0.0f};
    Vec3 segmentTo_{0.0f};
    Vec3 direction_{0.0f};  // of the last offset drawn
};
