#pragma once

#include <exception>
#include <utility>
#include "core/StdCompat.h"

// Waits a resumable routine can make. Scaled waits stop while the time scale is 0.
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// Resumes in the next frame.
struct WaitForNextFrame {};

// A resumable routine of a component, written as a C++20 coroutine:
//   Coroutine Blink() { co_await WaitForSeconds{0.5f}; ... }
// The scheduler owns it once started and drops it when its object is switched off or destroyed.
class Coroutine {
public:
    enum class Clock { NextFrame, Scaled, Realtime };

    struct promise_type {
        Clock clock = Clock::NextFrame;
        float seconds = 0.0f;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        compat::suspend_always await_transform(WaitForSeconds wait) {
            return Wait(Clock::Scaled, wait.seconds);
        }
        compat::suspend_always await_transform(WaitForSecondsRealtime wait) {
            return Wait(Clock::Realtime, wait.seconds);
        }
        compat::suspend_always await_transform(WaitForNextFrame) { return Wait(Clock::NextFrame, 0.0f); }

    private:
        compat::suspend_always Wait(Clock waitClock, float waitSeconds) {
            clock = waitClock;
            seconds = waitSeconds;
            return {};
        }
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Runs the routine up to its next wait; returns false once it has finished.
    bool Resume() {
        if (Done()) return false;
        handle_.resume();
        return !handle_.done();
    }
    Clock WaitClock() const { return handle_.promise().clock; }
    float WaitSeconds() const { return handle_.promise().seconds; }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};
