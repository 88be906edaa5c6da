/*
 * Tweens one float: Capture or SetStart fixes where it begins, Prepare where it ends, and Apply
 * hands the blend to the setter.
 */
#pragma once

#include <functional>
#include <utility>

// A float reached through a getter and a setter.
class TweenFloatTrack {
public:
    TweenFloatTrack(std::function<float()> getter, std::function<void(float)> setter, float end)
        : get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

    bool SetStart(float start);
    void Capture() { from_ = get_(); }
    // Taken afresh from end_, which NextLoop leaves alone when it shifts to_.
    void Prepare() { to_ = end_; }
    void NextLoop(bool incremental);
    void Apply(float linear, float eased);
    float Distance() const;

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    float end_;
    float from_ = 0.0f;
    float to_ = 0.0f;
};
