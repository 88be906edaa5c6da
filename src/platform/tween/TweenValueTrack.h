#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/tween/TweenMath.h"

// A float, a Vec3 or a Color reached through a getter and a setter, blended as a whole.
template <typename Value>
class TweenValueTrack {
public:
    TweenValueTrack(std::function<Value()> getter, std::function<void(Value)> setter, const Value& end)
        : get_(std::move(getter)), set_(std::move(setter)), end_(end), from_(end), to_(end) {}

    // Only a start of the very same kind: a float must not pass for a Vec3 or a Color.
    template <std::same_as<Value> Start>
    bool SetStart(const Start& start) {
        from_ = start;
        return true;
    }
    void Capture() { from_ = get_(); }
    void Prepare() { to_ = end_; }
    // An incremental repetition goes on from the last end by the same change again.
    void NextLoop(bool incremental) {
        if (!incremental) return;
        const Value change = to_ - from_;
        from_ = to_;
        to_ = to_ + change;
    }
    void Apply(float /*linear*/, float eased) { set_(TweenLerp(from_, to_, eased)); }
    float Distance() const { return TweenDistance(from_, to_); }

private:
    std::function<Value()> get_;
    std::function<void(Value)> set_;
    Value end_;
    Value from_;
    Value to_;
};
