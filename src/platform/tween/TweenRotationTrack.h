#pragma once

#include "core/Types.h"

class Transform;

// A tween of a world rotation: to a target rotation the shortest way, or by a turn in Euler
// degrees about the world axes, which may go beyond a full turn.
class TweenRotationTrack {
public:
    enum class Mode { ToTarget, ByTurn };

    // The degrees are the target rotation or the turn, as the mode says.
    TweenRotationTrack(Transform& target, Mode mode, const Vec3& eulerDegrees);

    bool SetStart(const Vec3& worldEulerDegrees);
    void Capture();
    void Prepare();
    void NextLoop(bool incremental);
    void Apply(float linear, float eased);
    // In degrees.
    float Distance() const;

private:
    Quat Turn(float share) const;

    Transform* target_;
    Mode mode_;
    Vec3 eulerDegrees_;
    Quat targetRotation_ = kIdentityRotation;
    Quat from_ = kIdentityRotation;
    Quat wholeTurn_ = kIdentityRotation;
};
