/*
 * Gives a component short ways to the services around it, all reached through its owner: the game
 * object leads to the scene, and the scene to the application. Timed calls and coroutines are
 * passed on to the scene's scheduler with this component as their owner. Since owner_ starts out
 * null, none of this works until it has been set.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"

Transform& Component::transform() const {
    return owner_->transform();
}
Scene& Component::scene() const {
    return owner_->scene();
}
Application& Component::app() const {
    return scene().app();
}
Time& Component::time() const {
    return app().time();
}
Input& Component::input() const {
    return app().input();
}
DebugLog& Component::log() const {
    return app().log();
}
Diagnostics& Component::diagnostics() const {
    return app().diagnostics();
}
PhysicsWorld& Component::physics() const {
    return scene().physics();
}
TweenManager& Component::tweens() const {
    return scene().tweens();
}
Scheduler& Component::scheduler() const {
    return scene().scheduler();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same state again does nothing, so the scene hears only of real changes. The flag
    // is written before the scene is told, so code run from there already reads the new state.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        scene().Activate(*this);
    } else {
        scene().Deactivate(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::RegisterCall(const std::string& name, std::function<void()> call) {
    // Registering a name again replaces the earlier call.
    if (!calls_) calls_ = std::make_unique<NamedCalls>();
    (*calls_)[name] = std::move(call);
}

// The pointer leads into calls_ itself, and registering other names does not move it. An unknown
// name is reported and gives null, which makes Invoke and InvokeRepeating do nothing.
const std::function<void()>* Component::FindCall(const std::string& name) const {
    if (calls_) {
        auto found = calls_->find(name);
        if (found != calls_->end()) return &found->second;
    }
    diagnostics().Report("no call named '" + name + "' is registered, so nothing is invoked",
                         gameObject().name);
    return nullptr;
}

void Component::Invoke(const std::string& name, float delay) {
    // Differs from InvokeRepeating only in passing a repeat rate of 0.
    if (const auto* call = FindCall(name)) scheduler().Invoke(*this, name, *call, delay, 0.0f);
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
    if (const auto* call = FindCall(name)) scheduler().Invoke(*this, name, *call, delay, repeatRate);
}

void Component::CancelInvoke(const std::string& name) {
    scheduler().CancelInvoke(*this, name);
}

void Component::CancelInvoke() {
    scheduler().CancelInvoke(*this, "");
}

bool Component::IsInvoking(const std::string& name) const {
    return scheduler().IsInvoking(*this, name);
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    return scheduler().StartCoroutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
    scheduler().StopCoroutine(id);
}

void Component::StopAllCoroutines() {
    scheduler().StopCoroutines(*this);
}
