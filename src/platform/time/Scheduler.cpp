/*
 * Runs delayed calls and coroutines for components, timed by the clocks of Time. Tick goes through
 * the calls first and the routines second, so a routine that a call has just started is already
 * listed when the routines are looked at. Cancelling and stopping only set a flag; flagged entries
 * leave the deques at the end of the next pass, so code run from a pass can add, cancel or stop
 * without shifting the indices in use.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

void Scheduler::Invoke(Component& owner, std::string name, std::function<void()> call, float delay,
                       float repeatRate) {
    calls_.push_back({Ref<Component>(owner), &owner, std::move(name), std::move(call),
                      time_.SinceStart() + std::max(delay, 0.0f), repeatRate});
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& name) {
    for (DelayedCall& entry : calls_) {
        if (entry.ownerKey == &owner && (name.empty() || entry.name == name)) entry.cancelled = true;
    }
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& entry) {
        return !entry.cancelled && entry.ownerKey == &owner && entry.owner && entry.name == name;
    });
}

// Ids start at 1, which leaves 0 for a routine that is empty or ends before its first wait.
CoroutineId Scheduler::StartCoroutine(Component& owner, Coroutine routine) {
    // Like any routine, it runs at once up to its first wait.
    if (!routine.Resume()) return 0;
    Routine entry{nextRoutineId_++, Ref<Component>(owner), &owner, std::move(routine)};
    Schedule(entry);
    routines_.push_back(std::move(entry));
    return routines_.back().id;
}

void Scheduler::StopCoroutine(CoroutineId id) {
    for (Routine& routine : routines_) {
        // The entry stays for now, because a routine may stop itself and its frame must not be
        // destroyed while it runs.
        if (routine.id == id) routine.stopped = true;
    }
}

void Scheduler::StopCoroutines(const Component& owner) {
    for (Routine& routine : routines_) {
        if (routine.ownerKey == &owner) routine.stopped = true;
    }
}

void Scheduler::StopCoroutines(const GameObject& owner) {
    for (Routine& routine : routines_) {
        // A routine whose component is gone is passed over here; the next tick drops it.
        Component* component = routine.owner.Get();
        if (component && &component->gameObject() == &owner) routine.stopped = true;
    }
}

void Scheduler::Tick() {
    RunDueCalls();
    ResumeDueRoutines();
}

void Scheduler::RunDueCalls() {
    const double now = time_.SinceStart();
    // Calls added while running wait for the next tick.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& entry = calls_[i];
        if (entry.cancelled || !entry.owner || entry.due > now) continue;
        if (entry.repeatRate > 0.0f) {
            // Adding to the old due time keeps the beat. With due 1.0, rate 0.5 and now 2.2 the
            // call runs once in this tick and once in each of the next two, which brings due to
            // 2.5.
            entry.due += entry.repeatRate;
        } else {
            // This is settled before the call runs, so the call may invoke the same name again.
            entry.cancelled = true;
        }
        std::function<void()> call = entry.call;
        call();
    }
    std::erase_if(calls_, [](const DelayedCall& entry) { return entry.cancelled || !entry.owner; });
}

bool Scheduler::IsDue(const Routine& routine) const {
    switch (routine.coroutine.WaitClock()) {
        case Coroutine::Clock::NextFrame:
            return time_.FrameCount() >= routine.wakeFrame;
        case Coroutine::Clock::Scaled:
            return time_.SinceStart() >= routine.wakeAt;
        case Coroutine::Clock::Realtime:
            return time_.UnscaledSinceStart() >= routine.wakeAt;
    }
    return true;
}

bool Scheduler::Schedule(Routine& routine) {
    if (routine.coroutine.Done()) return false;
    const float seconds = std::max(routine.coroutine.WaitSeconds(), 0.0f);
    switch (routine.coroutine.WaitClock()) {
        case Coroutine::Clock::NextFrame:
            // The frame number holds a routine started by a delayed call of this same tick back
            // until the next frame.
            routine.wakeFrame = time_.FrameCount() + 1;
            break;
        case Coroutine::Clock::Scaled:
            // The wait counts from now, not from the last wake-up: a 0.5 s wait begun at 0.51 ends
            // at 1.01.
            routine.wakeAt = time_.SinceStart() + seconds;
            break;
        case Coroutine::Clock::Realtime:
            routine.wakeAt = time_.UnscaledSinceStart() + seconds;
            break;
    }
    return true;
}

void Scheduler::ResumeDueRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& routine = routines_[i];
        if (routine.stopped || !routine.owner) {
            routine.stopped = true;
            continue;
        }
        if (!IsDue(routine)) continue;
        if (!routine.coroutine.Resume() || !Schedule(routines_[i])) routines_[i].stopped = true;
    }
    std::erase_if(routines_, [](const Routine& routine) { return routine.stopped || !routine.owner; });
}
