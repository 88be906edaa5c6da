/*
 * Looks its tween up by slot and generation on each call, so it holds no Tween pointer that could
 * go stale.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenManager.h"

TweenHandle::TweenHandle(TweenManager& manager, uint32_t slot, uint32_t generation)
    : managerLife_(manager.Lifetime()), manager_(&manager), slot_(slot), generation_(generation) {}

// The raw pointer is handed out only while the manager's lifetime token still exists.
TweenManager* TweenHandle::Manager() const {
    return managerLife_.expired() ? nullptr : manager_;
}

bool TweenHandle::IsActive() const {
    const TweenManager* manager = Manager();
    return manager && manager->Find(slot_, generation_);
}

void TweenHandle::Kill(bool complete) {
    TweenManager* manager = Manager();
    if (!manager) return;
    if (Tween* tween = manager->Find(slot_, generation_)) manager->Stop(*tween, complete);
}
