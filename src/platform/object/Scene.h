#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Types.h"
#include "platform/object/ComponentCaster.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectArena.h"
#include "platform/object/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderList.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiEventSystem.h"

class Application;

// The objects of one loaded scene and the services that live and die with them.
class Scene {
public:
    Scene(Application& app, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Application& app() const { return app_; }
    Scheduler& scheduler() { return scheduler_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    UiEventSystem& ui() { return *ui_; }
    const UiEventSystem& ui() const { return *ui_; }
    RenderList& renderList() { return renderList_; }
    const RenderList& renderList() const { return renderList_; }
    const ObjectArena& arena() const { return arena_; }

    // While a construction is open, components wake (Awake, OnEnable) only when it closes,
    // after the builder has set their fields and placed their objects.
    class Construction {
    public:
        explicit Construction(Scene& scene);
        ~Construction();
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;

    private:
        Scene& scene_;
    };

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Template& source, const Vec3& position,
                            const Quat& rotation = kIdentityRotation, Transform* parent = nullptr);
    // Removes the object and its children at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(GameObject& object) { Destroy(&object); }

    // The first active object with this name.
    GameObject* Find(std::string_view name) const;
    // The first component of type T on an active object that is not destroyed.
    template <typename T>
    T* FindObjectOfType() const;
    template <typename T>
    std::vector<T*> FindObjectsOfType() const;
    size_t ObjectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Frame phases, in the order the application calls them.
    void ProcessUi();
    void RunStarts();
    void FixedStep(float deltaTime);
    void Update();
    void LateUpdate();
    void RunScheduled(float deltaTime, float unscaledDeltaTime);
    void FlushDestroyed();

    // Tells every active, enabled component that the application lost or regained focus.
    void SendApplicationFocus(bool hasFocus);

    // Objects that track their pose and moved since the last call.
    std::vector<GameObject*> TakeMovedObjects();

    // Grows with every change to the object tree (a parent or sibling order changed) and to the
    // components objects carry, so whoever walks the tree can keep what it found until the next.
    uint64_t StructureVersion() const { return structureVersion_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Attached(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void ObjectActivated(GameObject& object);
    void ObjectDeactivated(GameObject& object);
    void QueueMoved(GameObject& object);
    // An object was made, switched on or off, destroyed or given a component: what
    // FindObjectOfType found may have changed.
    void ObjectsChanged() { ++objectsVersion_; }
    void CloseConstruction();
    void DestroyNow(GameObject& object);
    void DestroyAll();
    void ListForFrameHooks(Component& component);
    // Runs one per-frame hook of every listed component, dropping those that no longer need it.
    template <typename Call>
    void RunHook(std::vector<Component*>& listed, FrameHook hook, Call call);
    void DropFinalizedFromHookLists();

    Application& app_;
    std::string name_;
    int buildIndex_;
    // Holds the memory of every object and component below, so it goes last.
    ObjectArena arena_;
    Scheduler scheduler_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiEventSystem> ui_;
    RenderList renderList_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> pendingStarts_;
    // Enabled components whose hook may do something, in the order they were enabled: the
    // frame walks these instead of every object.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> awaitingConstruction_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<GameObject*> moved_;
    // Set when a component comes on, so the next RunStarts looks through the queue.
    bool startsMayBeDue_ = false;
    int constructionDepth_ = 0;
    // What FindObjectOfType last found for each type, kept until the objects change: the copies
    // of a template each look up the same few services as they start.
    struct FoundOfType {
        uint64_t objectsVersion = 0;
        void* found = nullptr;
    };
    mutable std::unordered_map<std::type_index, FoundOfType> foundOfType_;
    uint64_t objectsVersion_ = 1;
    uint64_t structureVersion_ = 0;
};

template <typename T>
T* Scene::FindObjectOfType() const {
    FoundOfType& memo = foundOfType_[std::type_index(typeid(T))];
    if (memo.objectsVersion == objectsVersion_) return static_cast<T*>(memo.found);
    ComponentCaster<T> caster;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy() || object->IsDestroyed()) continue;
        for (const auto& component : object->Components()) {
            if (T* match = caster.Cast(*component)) {
                memo = {objectsVersion_, match};
                return match;
            }
        }
    }
    memo = {objectsVersion_, nullptr};
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    ComponentCaster<T> caster;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy() || object->IsDestroyed()) continue;
        for (const auto& component : object->Components()) {
            if (T* match = caster.Cast(*component)) found.push_back(match);
        }
    }
    return found;
}
