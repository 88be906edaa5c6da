#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/object/Object.h"
#include "platform/object/ObjectArena.h"
#include "platform/time/Coroutine.h"

class Application;
class Collider;
class DebugLog;
class Diagnostics;
class GameObject;
class Input;
class KeyValueStore;
class PhysicsWorld;
class Scene;
class Scheduler;
class Time;
class Transform;
class TweenManager;

using CoroutineId = unsigned long long;

// The per-frame hooks, as bits.
enum FrameHook : unsigned char { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

// A behaviour attached to a scene object. The scene calls the lifecycle hooks in the engine's
// frame order; public fields are the per-object settings a scene assigns after AddComponent.
class Component : public Object {
public:
    ~Component() override = default;

    // Components live in their scene's arena: GameObject::AddComponent makes them there.
    static void* operator new(size_t bytes, ObjectArena& arena) { return arena.Allocate(bytes); }
    static void operator delete(void* component, size_t bytes) { ObjectArena::Free(component, bytes); }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Application& app() const;
    Time& time() const;
    Input& input() const;
    DebugLog& log() const;
    Diagnostics& diagnostics() const;
    PhysicsWorld& physics() const;
    TweenManager& tweens() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the component so the scene stops calling that hook; overrides
    // never call them.
    virtual void FixedUpdate() { idleHooks_ |= kFixedUpdateHook; }
    virtual void Update() { idleHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { idleHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The window lost or regained the keyboard and pointer.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    // The per-frame hooks a component type leaves to the base versions, known before the first
    // frame: its copies need never be listed for them.
    template <typename T>
    static constexpr unsigned char InheritedHooks() {
        unsigned char hooks = 0;
        if (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
        if (std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
        if (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
        return hooks;
    }

    // Calls by name: the component registers its operations with RegisterCall.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

protected:
    Component() = default;
    void RegisterCall(const std::string& name, std::function<void()> call);

private:
    friend class GameObject;
    friend class RenderList;
    friend class Scene;

    const std::function<void()>* FindCall(const std::string& name) const;
    Scheduler& scheduler() const;

    GameObject* owner_ = nullptr;
    using NamedCalls = std::unordered_map<std::string, std::function<void()>>;
    // Made with the first registered call: most components register none, and the strip has
    // a hundred thousand of them.
    std::unique_ptr<NamedCalls> calls_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledNotified_ = false;
    bool constructing_ = false;
    // A mesh renderer in its scene's render list: a moved object's meshes are found without
    // asking each component what it is.
    bool inRenderList_ = false;
    // Per-frame hooks known to do nothing, and the hook lists of the scene this component is on.
    unsigned char idleHooks_ = 0;
    unsigned char listedHooks_ = 0;
};
