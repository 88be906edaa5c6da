/*
 * Moves a transform's local position through a chain of random offsets and back to where Capture
 * found it. Apply scales the eased progress to a segment number, calls NextSegment until that
 * segment is reached, and blends between its two ends. Passed offsets are not kept, so the walk
 * only goes forward until Restart begins a new one. Capture and Restart have to run before the
 * first Apply.
 */
#include "platform/tween/TweenShakeTrack.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenMath.h"

namespace {

Vec3 RandomDirection() {
    // Uniform over the sphere by rejection; the fallback only guards against a freak run of draws.
    for (int attempt = 0; attempt < 32; ++attempt) {
        Vec3 candidate(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        const float lengthSquared = glm::dot(candidate, candidate);
        if (lengthSquared > 1e-4f && lengthSquared <= 1.0f) return candidate / std::sqrt(lengthSquared);
    }
    return {0.0f, 1.0f, 0.0f};
}

Vec3 TurnedBack(const Vec3& previous, float randomness) {
    const Vec3 back = -previous;
    const Vec3 axis = glm::cross(back, RandomDirection());
    // A random direction almost parallel to back leaves no axis to turn about, and normalizing it
    // would divide by nearly zero.
    if (glm::dot(axis, axis) < 1e-8f) return back;
    const float angle = glm::radians(Random::Range(-randomness, randomness));
    return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * back);
}

}  // namespace

TweenShakeTrack::TweenShakeTrack(Transform& target, const Vec3& strength, int vibrato, float randomness,
                                 bool fadeOut)
    : target_(&target),
      strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {}

void TweenShakeTrack::Capture() {
    start_ = target_->LocalPosition();
}

void TweenShakeTrack::Apply(float /*linear*/, float eased) {
    if (eased >= 1.0f) {
        target_->SetLocalPosition(start_);
        return;
    }
    // vibrato offsets make vibrato + 1 segments, the last one back to the start.
    const int segments = vibrato_ + 1;
    // With vibrato 4 there are 5 segments, so eased 0.5 gives 2.5: halfway through segment 2,
    // which runs from the second offset to the third.
    const float along = std::max(eased, 0.0f) * static_cast<float>(segments);
    const int segment = std::min(static_cast<int>(along), segments - 1);
    while (segment_ < segment) NextSegment();
    // An ease that swings back stays on the segment it reached.
    const float withinSegment = std::clamp(along - static_cast<float>(segment_), 0.0f, 1.0f);
    target_->SetLocalPosition(start_ + TweenLerp(segmentFrom_, segmentTo_, withinSegment));
}

void TweenShakeTrack::Restart() {
    // NextSegment steps on before it draws, so -1 makes it build segment 0, from no offset to the
    // first one.
    segment_ = -1;
    segmentTo_ = Vec3(0.0f);
    NextSegment();
}

void TweenShakeTrack::NextSegment() {
    ++segment_;
    segmentFrom_ = segmentTo_;
    const int offsetIndex = segment_ + 1;
    if (offsetIndex > vibrato_) {
        segmentTo_ = Vec3(0.0f);
        return;
    }
    direction_ = offsetIndex == 1 ? RandomDirection() : TurnedBack(direction_, randomness_);
    // With vibrato 4 the factors are 1, 0.75, 0.5 and 0.25.
    const float fade =
        fadeOut_ ? static_cast<float>(vibrato_ - offsetIndex + 1) / static_cast<float>(vibrato_) : 1.0f;
    segmentTo_ = direction_ * strength_ * fade;
}
