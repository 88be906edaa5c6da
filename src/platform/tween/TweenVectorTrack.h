#pragma once

#include "core/Types.h"

class Transform;

// A tween of a transform's position (world or local) or local scale, whole or along one axis.
// A one-axis tween leaves the other two axes to whatever else moves the object.
class TweenVectorTrack {
public:
    enum class Property { Position, LocalPosition, LocalScale };
    static constexpr int kAllAxes = -1;

    TweenVectorTrack(Transform& target, Property property, int axis, const Vec3& end)
        : target_(&target), property_(property), axis_(axis), end_(end) {}

    bool SetStart(float start);
    bool SetStart(const Vec3& start);
    void Capture() { from_ = Read(); }
    void Prepare();
    void NextLoop(bool incremental);
    void Apply(float linear, float eased);
    float Distance() const;

private:
    Vec3 Read() const;
    void Write(const Vec3& value);

    Transform* target_;
    Property property_;
    int axis_;
    Vec3 end_;
    Vec3 from_{0.0f};
    Vec3 to_{0.0f};
};
