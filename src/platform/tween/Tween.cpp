/*
 * Plays one tween: it waits out the delay, begins, counts through the repetitions and hands each
 * moment's progress to the track, which sets the value. Begin fixes the start value and, for
 * speed-based tweens, the duration, so it must come before any time is counted against the
 * duration. Options that do not fit the track are reported through the manager and change nothing.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "platform/tween/TweenManager.h"

namespace {

// Frame times are floats: their sum may fall a hair short of a duration that has in truth passed.
constexpr double kTimeTolerance = 1e-6;

// Decides by type alone whether a track has a length that a speed can divide; an empty slot has
// none.
template <typename Track>
concept Measurable = requires(const Track& track) {
    track.Distance();
};

}  // namespace

template <typename Action>
void Tween::VisitTrack(Action&& action) {
    std::visit(
        [&](auto& track) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) action(track);
        },
        track_);
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = manager_->CheckedSeconds(seconds, "delay", *key_);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Every negative count becomes -1, the endless mark, and 0 becomes 1.
    loops_ = count < 0 ? -1 : std::max(count, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    const bool measurable =
        std::visit([](const auto& track) { return Measurable<std::decay_t<decltype(track)>>; }, track_);
    if (!measurable) {
        Reject("SetSpeedBased");
        return *this;
    }
    speedBased_ = speedBased;
    return *this;
}

Tween& Tween::From(float start) {
    return SetStart(start, "From(float)");
}
Tween& Tween::From(const Vec3& start) {
    return SetStart(start, "From(Vec3)");
}
Tween& Tween::From(const Color& start) {
    return SetStart(start, "From(Color)");
}

Tween& Tween::OnComplete(std::function<void()> step) {
    onComplete_ = std::move(step);
    return *this;
}

TweenHandle Tween::Handle() const {
    return TweenHandle(*manager_, slot_, generation_);
}

template <typename Value>
Tween& Tween::SetStart(const Value& start, const char* option) {
    const bool fits = std::visit(
        [&](auto& track) {
            // A track without a SetStart for this type of value must still compile, so it answers
            // false here and the option is rejected.
            if constexpr (requires { track.SetStart(start); }) {
                return track.SetStart(start);
            } else {
                return false;
            }
        },
        track_);
    if (!fits) {
        Reject(option);
        return *this;
    }
    startGiven_ = true;
    // Applying progress 0 shows the start at once, even while a delay is still running.
    VisitTrack([](auto& track) {
        track.Prepare();
        track.Apply(0.0f, 0.0f);
    });
    return *this;
}

bool Tween::Advance(double seconds) {
    if (!begun_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + kTimeTolerance < delay_) return false;
        // Time beyond the delay goes to the first repetition: with a delay of 0.1 and frames of
        // 0.06, the second frame begins the tween with 0.02 already played.
        seconds = std::max(0.0, delayElapsed_ - delay_);
        Begin();
    }
    elapsed_ += seconds;
    // One long frame can finish several repetitions. With a duration of 0.5, three loops and 1.2
    // elapsed, two are passed and the third shows 0.2 / 0.5 = 0.4.
    while (elapsed_ + kTimeTolerance >= duration_) {
        if (IsLastLoop()) {
            Show(1.0f);
            return true;
        }
        elapsed_ = std::max(0.0, elapsed_ - duration_);
        NextLoop();
        // An endless tween of no length moves on by one repetition a frame.
        if (duration_ <= 0.0f) break;
    }
    Show(duration_ > 0.0f ? static_cast<float>(elapsed_ / duration_) : 1.0f);
    return false;
}

void Tween::JumpToEnd() {
    if (!begun_) Begin();
    // Repetitions are stepped one by one because an incremental track moves its ends each time.
    if (loops_ >= 0) {
        while (!IsLastLoop()) NextLoop();
    }
    Show(1.0f);
}

void Tween::Begin() {
    begun_ = true;
    VisitTrack([&](auto& track) {
        if (!startGiven_) track.Capture();
        track.Prepare();
        if constexpr (Measurable<std::decay_t<decltype(track)>>) {
            // Until now duration_ held the speed; a second Begin would take the seconds for a
            // speed.
            if (speedBased_) duration_ = manager_->DurationAtSpeed(track.Distance(), duration_, *key_);
        }
    });
}

void Tween::NextLoop() {
    ++loop_;
    const bool incremental = loopType_ == LoopType::Incremental;
    VisitTrack([&](auto& track) { track.NextLoop(incremental); });
}

void Tween::Show(float loopTime) {
    float t = std::clamp(loopTime, 0.0f, 1.0f);
    // Odd repetitions run backwards, so a yoyo of two plays ends on its start value.
    if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) t = 1.0f - t;
    // The ends are pinned so that every ease starts and lands exactly.
    const float eased = t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : EaseValue(ease_, t);
    VisitTrack([&](auto& track) { track.Apply(t, eased); });
}

void Tween::Reject(const char* option, compat::source_location where) const {
    manager_->ReportError(
        std::string("Tween option ") + option + " does not fit this kind of tween; it is ignored", *key_,
        where);
}
