#include "platform/tween/TweenRotationTrack.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

TweenRotationTrack::TweenRotationTrack(Transform& target, Mode mode, const Vec3& eulerDegrees)
    : target_(&target), mode_(mode), eulerDegrees_(eulerDegrees) {
    if (mode_ == Mode::ToTarget) targetRotation_ = Transform::EulerToQuat(eulerDegrees);
}

bool TweenRotationTrack::SetStart(const Vec3& worldEulerDegrees) {
    from_ = Transform::EulerToQuat(worldEulerDegrees);
    return true;
}

void TweenRotationTrack::Capture() {
    from_ = target_->Rotation();
}

void TweenRotationTrack::Prepare() {
    if (mode_ == Mode::ByTurn) {
        wholeTurn_ = Transform::EulerToQuat(eulerDegrees_);
        return;
    }
    wholeTurn_ = glm::normalize(targetRotation_ * glm::inverse(from_));
    // Of the two turns that reach the target, the shorter one.
    if (wholeTurn_.w < 0.0f) wholeTurn_ = -wholeTurn_;
}

void TweenRotationTrack::NextLoop(bool incremental) {
    if (incremental) from_ = glm::normalize(wholeTurn_ * from_);
}

void TweenRotationTrack::Apply(float /*linear*/, float eased) {
    target_->SetRotation(Turn(eased) * from_);
}

float TweenRotationTrack::Distance() const {
    if (mode_ == Mode::ByTurn) return glm::length(eulerDegrees_);
    return glm::degrees(2.0f * std::acos(std::clamp(wholeTurn_.w, -1.0f, 1.0f)));
}

Quat TweenRotationTrack::Turn(float share) const {
    // By Euler degrees, so that a turn of 360 or more is not lost as "no turn at all".
    if (mode_ == Mode::ByTurn) return Transform::EulerToQuat(eulerDegrees_ * share);
    return glm::slerp(kIdentityRotation, wholeTurn_, share);
}
