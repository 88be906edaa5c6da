/*
 * Blends a transform's position in a straight line by eased progress, then lifts y by an arc that
 * runs on linear progress.
 */
#include "platform/tween/TweenHopTrack.h"

#include <cmath>

#include "platform/object/Transform.h"
#include "platform/tween/TweenMath.h"

bool TweenHopTrack::SetStart(const Vec3& start) {
    from_ = start;
    return true;
}

void TweenHopTrack::Capture() {
    from_ = target_->Position();
}

void TweenHopTrack::NextLoop(bool incremental) {
    if (!incremental) return;
    const Vec3 change = to_ - from_;
    from_ = to_;
    to_ += change;
}

void TweenHopTrack::Apply(float linear, float eased) {
    Vec3 position = TweenLerp(from_, to_, eased);
    position.y += height_ * ArcHeight(linear, arcs_);
    target_->SetPosition(position);
}

float TweenHopTrack::ArcHeight(float linear, int arcs) {
    if (linear <= 0.0f || linear >= 1.0f) return 0.0f;
    // With 2 arcs, linear 0.25 is half-way through the first: 4 * 0.5 * 0.5 = 1, the peak.
    const float along = linear * static_cast<float>(arcs);
    const float withinArc = along - std::floor(along);
    return 4.0f * withinArc * (1.0f - withinArc);
}
