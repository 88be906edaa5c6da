#pragma once

#include "core/Types.h"

class Transform;

// Out along a strength vector from the local position, rotation (Euler degrees) or scale, and
// springing back to exactly where it started.
class TweenPunchTrack {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale };

    // vibrato: swings after the first push; elasticity (0 to 1): how far the swings go back beyond
    // the start, as a share of the push.
    TweenPunchTrack(Transform& target, Property property, const Vec3& strength, int vibrato,
                    float elasticity);

    void Capture();
    void Prepare() {}
    void NextLoop(bool /*incremental*/) {}
    void Apply(float linear, float eased);

    // The offset as a share of the strength: a swing that dies away to exactly 0 at the end.
    static float Wave(float t, int vibrato, float elasticity);

private:
    Transform* target_;
    Property property_;
    Vec3 strength_;
    int vibrato_;
    float elasticity_;
    Vec3 startVector_{0.0f};
    Quat startRotation_ = kIdentityRotation;
};
