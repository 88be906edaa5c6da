#pragma once

// The classic easing curves for tweens. Every curve runs from 0 at t = 0 to 1 at t = 1; the
// elastic and back curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of a tween that names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t; t is clamped to [0, 1] so a tween's last, overshooting step lands exactly.
float EaseValue(Ease ease, float t);
