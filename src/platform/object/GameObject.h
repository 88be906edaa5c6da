/*
 * Holds the state of one scene object and the templates that add components to it and look them
 * up. AddComponent builds a component in the scene's arena and hands it to Attach, which takes
 * ownership and lets the scene wake it. Lookups walk the component list, and the transform links
 * lead them to children or parents. Scene and Transform are friends because they drive the private
 * notifications and flags.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/ArenaAllocator.h"
#include "platform/object/Object.h"
#include "platform/object/ObjectArena.h"
#include "platform/object/Transform.h"

class Component;
class Scene;

// A scene object: a name, a tag, an active flag, a transform and its components.
// Objects are owned by their scene and created through it.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string objectName);
    ~GameObject() override;

    // Objects live in their scene's arena: Scene::CreateObject makes them there.
    static void* operator new(size_t bytes, ObjectArena& arena) { return arena.Allocate(bytes); }
    // The arena picks the free list from the size. The virtual destructor makes the compiler pass
    // the size of the real type, even when deleting through a base pointer.
    static void operator delete(void* object, size_t bytes) { ObjectArena::Free(object, bytes); }

    std::string name;
    std::string tag = "Untagged";

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and through every parent: only such objects update, collide and are found.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    bool IsDestroyed() const { return destroyed_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const ArenaVector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Asks the physics to be told when this object's world pose changes.
    void SetTracksPose(bool tracks) { tracksPose_ = tracks; }

private:
    friend class Scene;
    friend class Transform;

    Component& Attach(std::unique_ptr<Component> component);
    ObjectArena& Arena() const;
    void HierarchyChanged();
    void PoseChanged();
    void RefreshActiveInHierarchy();
    void MarkDestroyed();

    Scene& scene_;
    Transform transform_;
    // Declared after the transform, so components are destroyed first and their destructors still
    // find it intact.
    ArenaVector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's own cached value; RefreshActiveInHierarchy
    // keeps it current.
    bool activeInHierarchy_ = true;
    // Set for a whole subtree as soon as destruction is requested, while the memory and the
    // components remain.
    bool destroyed_ = false;
    bool tracksPose_ = false;
    bool poseQueued_ = false;
    // Set once DestroyNow has begun the final callbacks; FlushDestroyed frees the objects that
    // carry it.
    bool finalized_ = false;
};

#include "platform/object/Component.h"

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // Arena slots are aligned to 8 bytes, so a type declared alignas(16) is refused at compile
    // time.
    static_assert(alignof(T) <= ObjectArena::kAlignment);
    std::unique_ptr<T> component(new (Arena()) T(std::forward<Args>(args)...));
    // Must be set before Attach, which may list the component for its frame hooks straight away
    // and reads this mask to leave out the idle ones.
    component->idleHooks_ = Component::InheritedHooks<T>();
    return static_cast<T&>(Attach(std::move(component)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        // The cast also matches types derived from T. The earliest attached match wins, whether or
        // not it is enabled.
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object has no active descendants, so the whole subtree can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.Children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    if (!includeInactive && !activeInHierarchy_) return matches;
    for (T* own : GetComponents<T>()) matches.push_back(own);
    for (Transform* child : transform_.Children()) {
        for (T* found : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            matches.push_back(found);
    }
    return matches;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and ignores active state on the way up to the root.
    for (const Transform* node = &transform_; node; node = node->Parent()) {
        if (T* found = node->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}
