#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Coroutine.h"

class Time;

// Delayed and repeating calls by name, and the resumable routines of a scene's components.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    void Invoke(Component& owner, std::string name, std::function<void()> call, float delay,
                float repeatRate);
    // An empty name cancels every call of the owner.
    void CancelInvoke(const Component& owner, const std::string& name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    CoroutineId StartCoroutine(Component& owner, Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopCoroutines(const Component& owner);
    void StopCoroutines(const GameObject& owner);

    // Runs the calls that are due, then resumes the routines whose waits are over.
    void Tick();
    size_t PendingCalls() const { return calls_.size(); }
    size_t RunningCoroutines() const { return routines_.size(); }

private:
    struct DelayedCall {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        std::function<void()> call;
        double due;
        float repeatRate;  // 0 or less: a single call
        bool cancelled = false;
    };
    struct Routine {
        CoroutineId id;
        Ref<Component> owner;
        const Component* ownerKey;
        Coroutine coroutine;
        double wakeAt = 0.0;
        long long wakeFrame = 0;
        bool stopped = false;
    };

    void RunDueCalls();
    void ResumeDueRoutines();
    // Reads the routine's new wait; false when it has finished.
    bool Schedule(Routine& routine);
    bool IsDue(const Routine& routine) const;

    const Time& time_;
    std::deque<DelayedCall> calls_;
    std::deque<Routine> routines_;
    CoroutineId nextRoutineId_ = 1;
};
