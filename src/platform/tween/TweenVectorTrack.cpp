/*
 * Blends one vector property of a transform from from_ to to_, with Read and Write choosing the
 * property. The start comes from Capture or SetStart, and Prepare must follow it, because a
 * one-axis end is built from that start.
 */
#include "platform/tween/TweenVectorTrack.h"

#include <cmath>

#include "platform/object/Transform.h"
#include "platform/tween/TweenMath.h"

bool TweenVectorTrack::SetStart(float start) {
    if (axis_ == kAllAxes) return false;
    from_ = Read();
    from_[axis_] = start;
    return true;
}

bool TweenVectorTrack::SetStart(const Vec3& start) {
    if (axis_ != kAllAxes) return false;
    from_ = start;
    return true;
}

void TweenVectorTrack::Prepare() {
    if (axis_ == kAllAxes) {
        to_ = end_;
        return;
    }
    // Taking the other two axes from the start makes their change zero, so an incremental loop
    // shifts axis_ alone.
    to_ = from_;
    to_[axis_] = end_[axis_];
}

void TweenVectorTrack::NextLoop(bool incremental) {
    if (!incremental) return;
    // A tween from 2 to 5 goes on from 5 to 8.
    const Vec3 change = to_ - from_;
    from_ = to_;
    to_ += change;
}

void TweenVectorTrack::Apply(float /*linear*/, float eased) {
    Vec3 value = TweenLerp(from_, to_, eased);
    if (axis_ != kAllAxes) {
        const float along = value[axis_];
        // Read again at each step: writing the whole blend would put the other axes back to their
        // captured values.
        value = Read();
        value[axis_] = along;
    }
    Write(value);
}

float TweenVectorTrack::Distance() const {
    if (axis_ != kAllAxes) return std::abs(to_[axis_] - from_[axis_]);
    return glm::length(to_ - from_);
}

Vec3 TweenVectorTrack::Read() const {
    switch (property_) {
        case Property::Position:
            return target_->Position();
        case Property::LocalPosition:
            return target_->LocalPosition();
        case Property::LocalScale:
            break;
    }
    return target_->LocalScale();
}

void TweenVectorTrack::Write(const Vec3& value) {
    switch (property_) {
        case Property::Position:
            target_->SetPosition(value);
            return;
        case Property::LocalPosition:
            target_->SetLocalPosition(value);
            return;
        case Property::LocalScale:
            target_->SetLocalScale(value);
            return;
    }
}
