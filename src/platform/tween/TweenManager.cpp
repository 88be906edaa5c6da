/*
 * Creates a scene's tweens, advances them each frame and frees them once they end. The creation
 * calls wrap a target in a track and go through Create, which takes a slot and appends it to
 * order_. Update walks that list, and a tween leaves it in two stages: End marks it ended at once,
 * and ReleaseEnded later resets the slot for reuse. busy_ counts the walks and completions in
 * progress and holds that second stage back, so completion steps may create or kill tweens while
 * the list is being walked.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/system/Application.h"
#include "platform/ui/TextFormat.h"

namespace {

// Tweens belong to game objects or to components (texts, images, panel groups).
std::string_view NameOf(const Object& subject) {
    // A component is reported under its game object's name; any other kind of object gets an empty
    // one.
    if (const auto* object = dynamic_cast<const GameObject*>(&subject)) return object->name;
    if (const auto* component = dynamic_cast<const Component*>(&subject)) return component->gameObject().name;
    return {};
}

}  // namespace

TweenManager::TweenManager(Scene& scene) : scene_(scene) {}

TweenManager::~TweenManager() = default;

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const long long frame = scene_.app().time().FrameCount();
    // While busy_ is above 0 nothing is erased from order_, so the indices below stay right even
    // if a completion step kills tweens.
    ++busy_;
    // Tweens started by completion steps wait for the next frame: their time starts now.
    const size_t count = order_.size();
    // Walked by index, not by iterator, because a completion step may append to order_ and make it
    // reallocate.
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = At(order_[i]);
        // Tweens ended earlier in this walk are still listed, so they must be passed over here.
        if (!tween.IsRunning() || tween.createdFrame_ == frame) continue;
        // Checked before Advance, since the track reaches its target through references or
        // pointers that are no good once it is destroyed.
        if (!tween.TargetAlive()) {
            End(tween);
            continue;
        }
        const float step = tween.unscaled_ ? unscaledDeltaTime : deltaTime;
        // A step of 0, as when scaled time stands still, neither moves nor finishes a tween, not
        // even one with a duration of 0.
        if (step > 0.0f && tween.Advance(step)) Finish(tween);
    }
    --busy_;
    ReleaseEnded();
}

Tween& TweenManager::Hop(Transform& target, const Vec3& end, float height, int arcs, float duration) {
    // With 0 arcs the height would stay 0 all the way, so the hop would be a flat slide.
    if (arcs < 1) {
        ReportError("A hop needs at least one arc, not " + TextFormat::FormatInt(arcs) + "; it makes one",
                    target.gameObject());
        arcs = 1;
    }
    return Create(target.gameObject(), duration, TweenHopTrack(target, end, height, arcs));
}

Tween& TweenManager::Move(Transform& target, const Vec3& end, float duration) {
    return CreateMove(target, TransformVector::Position, end, duration);
}

Tween& TweenManager::MoveLocal(Transform& target, const Vec3& end, float duration) {
    return CreateMove(target, TransformVector::LocalPosition, end, duration);
}

Tween& TweenManager::MoveX(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::Position, 0, end, duration);
}

Tween& TweenManager::MoveY(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::Position, 1, end, duration);
}

Tween& TweenManager::MoveZ(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::Position, 2, end, duration);
}

Tween& TweenManager::MoveLocalX(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::LocalPosition, 0, end, duration);
}

Tween& TweenManager::MoveLocalY(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::LocalPosition, 1, end, duration);
}

Tween& TweenManager::MoveLocalZ(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::LocalPosition, 2, end, duration);
}

Tween& TweenManager::Scale(Transform& target, const Vec3& end, float duration) {
    return CreateMove(target, TransformVector::LocalScale, end, duration);
}

Tween& TweenManager::ScaleX(Transform& target, float end, float duration) {
    return CreateAxisMove(target, TransformVector::LocalScale, 0, end, duration);
}

Tween& TweenManager::Rotate(Transform& target, const Vec3& worldEulerDegrees, float duration) {
    return Create(target.gameObject(), duration,
                  TweenRotationTrack(target, TweenRotationTrack::Mode::ToTarget, worldEulerDegrees));
}

Tween& TweenManager::RotateBy(Transform& target, const Vec3& eulerDegrees, float duration) {
    return Create(target.gameObject(), duration,
                  TweenRotationTrack(target, TweenRotationTrack::Mode::ByTurn, eulerDegrees));
}

Tween& TweenManager::PunchPosition(Transform& target, const Vec3& strength, float duration, int vibrato,
                                   float elasticity) {
    return CreatePunch(target, TweenPunchTrack::Property::LocalPosition, strength, duration, vibrato,
                       elasticity);
}

Tween& TweenManager::PunchRotation(Transform& target, const Vec3& strength, float duration, int vibrato,
                                   float elasticity) {
    return CreatePunch(target, TweenPunchTrack::Property::LocalRotation, strength, duration, vibrato,
                       elasticity);
}

Tween& TweenManager::PunchScale(Transform& target, const Vec3& strength, float duration, int vibrato,
                                float elasticity) {
    return CreatePunch(target, TweenPunchTrack::Property::LocalScale, strength, duration, vibrato,
                       elasticity);
}

Tween& TweenManager::ShakePosition(Transform& target, float duration, const Vec3& strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // Strength may be cut to zero, but the tween is still created, so its duration and completion
    // step work as usual.
    return Create(target.gameObject(), duration,
                  TweenShakeTrack(target, Felt(strength), vibrato, randomness, fadeOut));
}

Tween& TweenManager::ShakePosition(Transform& target, float duration, float strength, int vibrato,
                                   float randomness, bool fadeOut) {
    // One number becomes the same strength on all three axes.
    return ShakePosition(target, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

Tween& TweenManager::To(Object& target, std::function<float()> getter, std::function<void(float)> setter,
                        float end, float duration) {
    return Create(target, duration, TweenValueTrack<float>(std::move(getter), std::move(setter), end));
}

Tween& TweenManager::To(Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
                        const Color& end, float duration) {
    return Create(target, duration, TweenValueTrack<Color>(std::move(getter), std::move(setter), end));
}

// Matches on the key's address. The sweep waits until the walk is over, because Stop only marks
// tweens as ended.
void TweenManager::Kill(const Object& target, bool complete) {
    ++busy_;
    // Tweens that completion steps start on the same target are new and live on.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = At(order_[i]);
        if (tween.IsRunning() && tween.key_ == &target) Stop(tween, complete);
    }
    --busy_;
    ReleaseEnded();
}

// The key is the game object, so this also stops tweens made for that object through To, not just
// those that move the transform.
void TweenManager::Kill(const Transform& target, bool complete) {
    Kill(target.gameObject(), complete);
}

void TweenManager::KillAll(bool complete) {
    ++busy_;
    // Counted before any step runs, so tweens started by completion steps are left running.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = At(order_[i]);
        if (tween.IsRunning()) Stop(tween, complete);
    }
    --busy_;
    ReleaseEnded();
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(order_.begin(), order_.end(), [&](uint32_t slot) {
        const Tween& tween = At(slot);
        // A destroyed target's address may be taken by a new object; the lifetime check keeps the
        // old tween from answering for it.
        return tween.IsRunning() && tween.key_ == &target && tween.TargetAlive();
    });
}

bool TweenManager::IsTweening(const Transform& target) const {
    return IsTweening(target.gameObject());
}

// Expects the slot in its default state, which a new chunk or ReleaseEnded provides, so only the
// fields that differ are set.
Tween& TweenManager::Create(const Object& key, float duration, Tween::Track track) {
    const uint32_t slot = AcquireSlot();
    Tween& tween = At(slot);
    tween.manager_ = this;
    tween.slot_ = slot;
    // Copies the slot's current generation. Find compares against the same count, so a handle to
    // this tween works until the slot is released.
    tween.generation_ = generations_[slot];
    tween.state_ = Tween::State::Running;
    tween.createdFrame_ = scene_.app().time().FrameCount();
    tween.key_ = &key;
    tween.life_ = key.Lifetime();
    tween.track_ = std::move(track);
    tween.duration_ = CheckedSeconds(duration, "duration", key);
    order_.push_back(slot);
    // Paired with the decrement in End; order_.size() minus running_ is the number of ended tweens
    // waiting for release.
    ++running_;
    return tween;
}

Tween& TweenManager::CreateMove(Transform& target, TransformVector vector, const Vec3& end, float duration) {
    // The lambdas outlive this call, so vector is captured by value. The transform is held by
    // reference, which relies on its game object being the key whose lifetime is checked.
    return Create(
        target.gameObject(), duration,
        TweenValueTrack<Vec3>([&target, vector] { return Read(target, vector); },
                              [&target, vector](Vec3 value) { Write(target, vector, value); }, end));
}

// The other two axes are read afresh every frame: they belong to whatever else moves the object.
Tween& TweenManager::CreateAxisMove(Transform& target, TransformVector vector, int axis, float end,
                                    float duration) {
    auto along = [&target, vector, axis] { return Read(target, vector)[axis]; };
    auto setAlong = [&target, vector, axis](float value) {
        // With axis 1 and a value of 6, a position of (3, 5, 7) is written back as (3, 6, 7).
        Vec3 whole = Read(target, vector);
        whole[axis] = value;
        Write(target, vector, whole);
    };
    return Create(target.gameObject(), duration, TweenValueTrack<float>(along, setAlong, end));
}

Vec3 TweenManager::Read(const Transform& target, TransformVector vector) {
    switch (vector) {
        case TransformVector::Position:
            return target.Position();
        case TransformVector::LocalPosition:
            return target.LocalPosition();
        // Leaves the switch so that the function ends in a return on every path.
        case TransformVector::LocalScale:
            break;
    }
    return target.LocalScale();
}

void TweenManager::Write(Transform& target, TransformVector vector, const Vec3& value) {
    switch (vector) {
        case TransformVector::Position:
            target.SetPosition(value);
            return;
        case TransformVector::LocalPosition:
            target.SetLocalPosition(value);
            return;
        case TransformVector::LocalScale:
            target.SetLocalScale(value);
            return;
    }
}

Tween& TweenManager::CreatePunch(Transform& target, TweenPunchTrack::Property property, const Vec3& strength,
                                 float duration, int vibrato, float elasticity) {
    // Felt is asked once, at creation, so a later change of the setting does not affect a punch
    // already running.
    return Create(target.gameObject(), duration,
                  TweenPunchTrack(target, property, Felt(strength), vibrato, elasticity));
}

bool TweenManager::MotionReduced() const {
    return scene_.app().comfort.reducedMotion;
}

Vec3 TweenManager::Felt(const Vec3& strength) const {
    return MotionReduced() ? Vec3(0.0f) : strength;
}

// Takes the most recently freed slot. When none is free it adds a chunk of 256 and as many
// generations, so both cover the same slots.
uint32_t TweenManager::AcquireSlot() {
    if (freeSlots_.empty()) {
        const auto firstNew = static_cast<uint32_t>(generations_.size());
        chunks_.push_back(std::make_unique<Tween[]>(kChunkSize));
        generations_.resize(generations_.size() + kChunkSize, 0);
        // Handed out lowest first, so a fresh chunk fills in memory order.
        for (uint32_t slot = firstNew + kChunkSize; slot > firstNew; --slot) freeSlots_.push_back(slot - 1);
    }
    const uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

// Gives null for a slot out of range, a slot released since, a tween that has ended, or one whose
// target is gone.
Tween* TweenManager::Find(uint32_t slot, uint32_t generation) const {
    if (slot >= generations_.size() || generations_[slot] != generation) return nullptr;
    Tween& tween = At(slot);
    return tween.IsRunning() && tween.TargetAlive() ? &tween : nullptr;
}

// The tween must still be running, because both branches lead to End. Raising busy_ keeps a kill
// made inside the completion step from sweeping this tween away.
void TweenManager::Stop(Tween& tween, bool complete) {
    ++busy_;
    // With its target gone there is nothing to write the end value to, so the tween ends without
    // its completion step.
    if (complete && tween.TargetAlive()) {
        tween.JumpToEnd();
        Finish(tween);
    } else {
        End(tween);
    }
    --busy_;
    // Its slot is freed by the next sweep (the frame's update, or a kill by target): a row that
    // stops its punches one at a time would otherwise sweep every tween for each.
}

void TweenManager::Finish(Tween& tween) {
    // Ended before its step runs, so the step may kill or complete its own target safely.
    End(tween);
    // Moved into a local, so the function being run does not live in the tween it may act on.
    std::function<void()> step = std::move(tween.onComplete_);
    if (step) step();
}

// Call it once per running tween: running_ is unsigned, and a second call would throw the count
// off. The slot stays listed until ReleaseEnded.
void TweenManager::End(Tween& tween) {
    tween.state_ = Tween::State::Ended;
    --running_;
}

void TweenManager::ReleaseEnded() {
    // Every listed tween still running: nothing to free, and no need to walk them all.
    if (busy_ > 0 || order_.size() == running_) return;
    // The tweens that remain keep their creation order, which decides the winner when two drive
    // the same value.
    std::erase_if(order_, [this](uint32_t slot) {
        Tween& tween = At(slot);
        if (tween.state_ != Tween::State::Ended) return false;
        // Assigning a fresh Tween drops the old track and its callbacks, along with whatever they
        // captured.
        tween = Tween{};
        // Raised before the slot can be handed out again, so handles to the old tween no longer
        // match.
        ++generations_[slot];
        freeSlots_.push_back(slot);
        return true;
    });
}

float TweenManager::CheckedSeconds(float seconds, const char* what, const Object& subject,
                                   compat::source_location where) {
    // Infinity, NaN and negative values fail this test and are reported; 0 passes.
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    ReportError(std::string("A tween ") + what + " must be a finite number of seconds, at least 0, not " +
                    TextFormat::FormatFloat(seconds) + "; it is taken as 0",
                subject, where);
    return 0.0f;
}

float TweenManager::DurationAtSpeed(float distance, float speed, const Object& subject,
                                    compat::source_location where) {
    // A distance of 10 at speed 4 takes 2.5 seconds. Zero, negative, NaN and infinite speeds are
    // reported and give 0.
    if (speed > 0.0f && std::isfinite(speed)) return distance / speed;
    ReportError("A speed-based tween needs a speed above 0, not " + TextFormat::FormatFloat(speed) +
                    "; it ends at once",
                subject, where);
    return 0.0f;
}

void TweenManager::ReportError(std::string message, const Object& subject, compat::source_location where) {
    scene_.app().diagnostics().Report(std::move(message), NameOf(subject), where);
}
