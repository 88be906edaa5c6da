/*
 * Swings a transform's local position, rotation or scale about the value stored by Capture. Each
 * Apply works from that stored value, not the current one, so offsets never add up from frame to
 * frame.
 */
#include "platform/tween/TweenPunchTrack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"

TweenPunchTrack::TweenPunchTrack(Transform& target, Property property, const Vec3& strength, int vibrato,
                                 float elasticity)
    : target_(&target),
      property_(property),
      strength_(strength),
      vibrato_(std::max(vibrato, 0)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void TweenPunchTrack::Capture() {
    startVector_ = property_ == Property::LocalScale ? target_->LocalScale() : target_->LocalPosition();
    startRotation_ = target_->LocalRotation();
}

void TweenPunchTrack::Apply(float /*linear*/, float eased) {
    const Vec3 offset = strength_ * Wave(eased, vibrato_, elasticity_);
    switch (property_) {
        case Property::LocalPosition:
            target_->SetLocalPosition(startVector_ + offset);
            return;
        case Property::LocalRotation:
            // Multiplied on the right, so the offset turns about the object's own axes.
            target_->SetLocalRotation(startRotation_ * Transform::EulerToQuat(offset));
            return;
        case Property::LocalScale:
            target_->SetLocalScale(startVector_ + offset);
            return;
    }
}

float TweenPunchTrack::Wave(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // Half a cycle out and back, then a whole cycle per swing: the wave is 0 again at t = 1.
    const float cycles = static_cast<float>(vibrato) + 0.5f;
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * cycles * t);
    if (wave < 0.0f) wave *= elasticity;
    // With vibrato 0, t = 0.5 gives sin(pi / 2) = 1, faded to 0.5.
    return wave * (1.0f - t);
}
