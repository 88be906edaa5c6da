#pragma once

#include "core/Types.h"

class Transform;

// From where the object stands to a world point along arcs of a given height over the straight
// line (world up). The progress towards the end follows the ease; each arc rises and falls in
// even time, so it peaks at the height half-way through its own time and lands exactly on the end.
class TweenHopTrack {
public:
    TweenHopTrack(Transform& target, const Vec3& end, float height, int arcs)
        : target_(&target), end_(end), height_(height), arcs_(arcs) {}

    bool SetStart(const Vec3& start);
    void Capture();
    void Prepare() { to_ = end_; }
    void NextLoop(bool incremental);
    void Apply(float linear, float eased);
    float Distance() const { return glm::length(to_ - from_); }

    // Height over the straight line as a share of the hop's height at this point of its time:
    // 0 at the start and end of every arc, 1 at its middle.
    static float ArcHeight(float linear, int arcs);

private:
    Transform* target_;
    Vec3 end_;
    float height_;
    int arcs_;
    Vec3 from_{0.0f};
    Vec3 to_{0.0f};
};
