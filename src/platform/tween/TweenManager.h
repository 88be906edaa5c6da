#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/StdCompat.h"

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

class Scene;
class Transform;

// Creates and runs the tweens of one scene; components reach it through tweens(). Each creation
// returns the new Tween for setting its options at once (see Tween for how time is counted).
//
// Tweens of a transform belong to its GameObject, other tweens to the object passed as their
// target; Kill and IsTweening take that object. A tween whose target is destroyed ends silently,
// without its completion step. Tweens go on while their object is switched off. They run in the
// order they were created, so where two drive the same value the later one decides it.
class TweenManager : public Object {
public:
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every running tween on its clock: scaled time, or real time for unscaled ones.
    void Update(float deltaTime, float unscaledDeltaTime);

    // From where the object stands to a world point along `arcs` arcs of `height` (world up):
    // the progress towards the end follows the ease, each arc rises and falls in even time, and
    // the object lands exactly on `end`.
    Tween& Hop(Transform& target, const Vec3& end, float height, int arcs, float duration);
    Tween& Move(Transform& target, const Vec3& end, float duration);
    Tween& MoveLocal(Transform& target, const Vec3& end, float duration);
    // One world axis; the other two are left to whatever else moves the object.
    Tween& MoveX(Transform& target, float end, float duration);
    Tween& MoveY(Transform& target, float end, float duration);
    Tween& MoveZ(Transform& target, float end, float duration);
    Tween& MoveLocalX(Transform& target, float end, float duration);
    Tween& MoveLocalY(Transform& target, float end, float duration);
    Tween& MoveLocalZ(Transform& target, float end, float duration);
    // Local scale, whole or horizontal only.
    Tween& Scale(Transform& target, const Vec3& end, float duration);
    Tween& ScaleX(Transform& target, float end, float duration);
    // To a world rotation, given in Euler degrees, the shortest way.
    Tween& Rotate(Transform& target, const Vec3& worldEulerDegrees, float duration);
    // Turns by Euler degrees about the world axes, beyond a full turn if asked.
    Tween& RotateBy(Transform& target, const Vec3& eulerDegrees, float duration);

    // With the player's reduced motion, punches and shakes keep their time and their random draws
    // but move nothing.
    //
    // Out along `strength` from the local value and springing back to exactly where it was:
    // `vibrato` swings after the first push, swings back beyond the start scaled by `elasticity`
    // (0 to 1). The rotation's strength is in Euler degrees.
    Tween& PunchPosition(Transform& target, const Vec3& strength, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
    Tween& PunchRotation(Transform& target, const Vec3& strength, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
    Tween& PunchScale(Transform& target, const Vec3& strength, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
    // Visits `vibrato` random offsets of the local position, each turned from the way back by up
    // to `randomness` degrees, shrinking towards the end with fadeOut, and returns to the start.
    Tween& ShakePosition(Transform& target, float duration, const Vec3& strength, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);
    Tween& ShakePosition(Transform& target, float duration, float strength = 1.0f, int vibrato = 10,
                         float randomness = 90.0f, bool fadeOut = true);

    // A value reached through a getter and a setter; the tween belongs to `target`, whose
    // lifetime must cover both.
    Tween& To(Object& target, std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration);
    Tween& To(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
              const Color& end, float duration);

    // The opacity of anything with a `Color color` (images, texts); only its alpha changes.
    template <typename Widget>
    Tween& Fade(Widget& widget, float alpha, float duration);
    // The opacity of anything with a `float alpha` (panel groups).
    template <typename Widget>
    Tween& FadeGroup(Widget& group, float alpha, float duration);
    // The whole colour of anything with a `Color color`.
    template <typename Widget>
    Tween& ColorTo(Widget& widget, const Color& color, float duration);

    // Stops every tween of the target; with complete each first jumps to its end value and runs
    // its completion step once. Tweens that those steps start live on.
    void Kill(const Object& target, bool complete = false);
    void Kill(const Transform& target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    bool IsTweening(const Transform& target) const;
    // The player asked for reduced motion: punches and shakes move nothing, and whatever bobs or
    // spins for show stands still. The one place that reads the setting.
    bool MotionReduced() const;
    // Tweens still running; one whose target has just been destroyed counts until the next Update.
    size_t ActiveCount() const { return running_; }

private:
    friend class Tween;
    friend class TweenHandle;

    static constexpr uint32_t kChunkShift = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkShift;

    Tween& Create(const Object& key, float duration, Tween::Track track);
    // The transform's vectors that moves and scales tween.
    enum class TransformVector { Position, LocalPosition, LocalScale };
    Tween& CreateMove(Transform& target, TransformVector vector, const Vec3& end, float duration);
    Tween& CreateAxisMove(Transform& target, TransformVector vector, int axis, float end, float duration);
    static Vec3 Read(const Transform& target, TransformVector vector);
    static void Write(Transform& target, TransformVector vector, const Vec3& value);
    Tween& CreatePunch(Transform& target, TweenPunchTrack::Property property, const Vec3& strength,
                       float duration, int vibrato, float elasticity);
    // A punch's or a shake's strength as the player's comfort lets it show.
    Vec3 Felt(const Vec3& strength) const;
    uint32_t AcquireSlot();
    Tween& At(uint32_t slot) const { return chunks_[slot >> kChunkShift][slot & (kChunkSize - 1)]; }
    Tween* Find(uint32_t slot, uint32_t generation) const;
    void Stop(Tween& tween, bool complete);
    void Finish(Tween& tween);
    void End(Tween& tween);
    // Frees the slots of ended tweens, unless tweens are being walked or completed right now.
    void ReleaseEnded();

    // The subject is the object the tween belongs to; where is the engine call that noticed.
    float CheckedSeconds(float seconds, const char* what, const Object& subject,
                         compat::source_location where = compat::source_location::current());
    float DurationAtSpeed(float distance, float speed, const Object& subject,
                          compat::source_location where = compat::source_location::current());
    void ReportError(std::string message, const Object& subject,
                     compat::source_location where = compat::source_location::current());

    Scene& scene_;
    // Fixed-size chunks keep tweens in place as more are made, so a Tween& stays valid.
    std::vector<std::unique_ptr<Tween[]>> chunks_;
    std::vector<uint32_t> generations_;
    std::vector<uint32_t> freeSlots_;
    // Slots of live and just-ended tweens, in creation order.
    std::vector<uint32_t> order_;
    size_t running_ = 0;
    int busy_ = 0;
};

template <typename Widget>
Tween& TweenManager::Fade(Widget& widget, float alpha, float duration) {
    return To(
        widget, [&widget] { return widget.color.a; }, [&widget](float value) { widget.color.a = value; },
        alpha, duration);
}

template <typename Widget>
Tween& TweenManager::FadeGroup(Widget& group, float alpha, float duration) {
    return To(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha,
        duration);
}

template <typename Widget>
Tween& TweenManager::ColorTo(Widget& widget, const Color& color, float duration) {
    return To(
        widget, [&widget] { return widget.color; }, [&widget](Color value) { widget.color = value; }, color,
        duration);
}
