#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include "core/StdCompat.h"

#include "core/Color.h"
#include "core/Types.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenHopTrack.h"
#include "platform/tween/TweenPunchTrack.h"
#include "platform/tween/TweenRotationTrack.h"
#include "platform/tween/TweenShakeTrack.h"
#include "platform/tween/TweenValueTrack.h"

class Object;
class TweenManager;

// How a looping tween plays each repetition: from its start again, back the way it came, or
// onward from where the last one ended, adding the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

// One running animation of a value, owned by the scene's TweenManager. The Tween& that the
// manager returns is for setting options right away and stays valid only until the tween ends;
// hold a TweenHandle across frames.
//
// A tween takes its starting value when it begins (its first running frame, once any delay is
// over) unless From gives one. It counts time from the frame it was created in: that frame's time
// has already passed, so it first advances in the next frame and reaches its end exactly its
// delay plus duration later, on its own clock.
class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count plays in all (0 and 1 both play once); a negative count repeats without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real frame time, so a time scale of 0 does not stop it.
    Tween& SetUnscaled(bool unscaled = true);
    // Reads the duration as a speed, in units (degrees for rotations) per second: the tween lasts
    // its distance divided by that speed, worked out when it begins. Not for punches and shakes.
    Tween& SetSpeedBased(bool speedBased = true);
    // Starts from this value instead of the present one, and shows it at once. A float suits
    // one-axis moves, ScaleX and float tweens; a Vec3 whole moves, scales, hops and rotations (world
    // Euler degrees); a Color colour tweens.
    Tween& From(float start);
    Tween& From(const Vec3& start);
    Tween& From(const Color& start);
    // Runs once, when the last repetition ends or when the tween is killed with completion; never
    // when its target is destroyed first.
    Tween& OnComplete(std::function<void()> step);

    TweenHandle Handle() const;
    bool IsRunning() const { return state_ == State::Running; }
    // The length of one repetition in seconds (a speed-based tween knows it once it has begun).
    float Duration() const { return duration_; }

private:
    friend class TweenManager;

    enum class State { Free, Running, Ended };
    // Empty while the slot holds no tween.
    using Track =
        std::variant<std::monostate, TweenValueTrack<float>, TweenValueTrack<Vec3>, TweenValueTrack<Color>,
                     TweenHopTrack, TweenRotationTrack, TweenPunchTrack, TweenShakeTrack>;

    Tween(Tween&&) = default;
    Tween& operator=(Tween&&) = default;

    // Advances by this frame's time on the tween's clock; true once the last repetition has ended.
    bool Advance(double seconds);
    // Shows the final value: the end of the last repetition, or of the current one if endless.
    void JumpToEnd();
    bool TargetAlive() const { return !life_.expired(); }

    void Begin();
    void NextLoop();
    bool IsLastLoop() const { return loops_ >= 0 && loop_ >= loops_ - 1; }
    // Shows the value at this point of the current repetition's time (0 to 1).
    void Show(float loopTime);
    // Runs the action on the track, if the slot holds one.
    template <typename Action>
    void VisitTrack(Action&& action);
    template <typename Value>
    Tween& SetStart(const Value& start, const char* option);
    void Reject(const char* option, compat::source_location where = compat::source_location::current()) const;

    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    State state_ = State::Free;
    long long createdFrame_ = 0;

    // The object the tween belongs to, for Kill and IsTweening, and its lifetime.
    const Object* key_ = nullptr;
    std::weak_ptr<const bool> life_;

    Track track_;
    Ease ease_ = kDefaultEase;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool speedBased_ = false;
    bool startGiven_ = false;
    bool begun_ = false;
    int loop_ = 0;
    double delayElapsed_ = 0.0;
    double elapsed_ = 0.0;
    std::function<void()> onComplete_;
};
