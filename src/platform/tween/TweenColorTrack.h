#pragma once

#include <functional>
#include <utility>

#include "core/Color.h"

// A colour reached through a getter and a setter; all four channels blend together.
class TweenColorTrack {
public:
    TweenColorTrack(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end)
        : get_(std::move(getter)), set_(std::move(setter)), end_(end) {}

    bool SetStart(const Color& start);
    void Capture() { from_ = get_(); }
    void Prepare() { to_ = end_; }
    void NextLoop(bool incremental);
    void Apply(float linear, float eased);
    // Over the four channels.
    float Distance() const;

private:
    std::function<Color()> get_;
    std::function<void(Color)> set_;
    Color end_;
    Color from_;
    Color to_;
};
