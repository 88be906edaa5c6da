#pragma once

#include <cstdint>
#include <memory>

class TweenManager;

// A safe hold on one tween across frames. It reads inactive once the tween has ended, been killed,
// or its scene has gone, and a slot reused by a newer tween is never mistaken for it.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    // Stops the tween; with complete it first jumps to its end value and runs its completion step.
    void Kill(bool complete = false);

private:
    friend class Tween;
    TweenHandle(TweenManager& manager, uint32_t slot, uint32_t generation);
    TweenManager* Manager() const;

    std::weak_ptr<const bool> managerLife_;
    TweenManager* manager_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};
