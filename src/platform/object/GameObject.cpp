/*
 * Carries changes in a game object's active state, components, hierarchy and pose to its scene.
 * Active state is worked out from the parent and pushed down the tree, with the scene switching
 * components on or off along the way.
 */
#include "platform/object/GameObject.h"

#include "platform/object/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)),
      scene_(scene),
      transform_(*this, scene.arena_),
      components_(ArenaAllocator<std::unique_ptr<Component>>(scene.arena_)) {}

GameObject::~GameObject() = default;

ObjectArena& GameObject::Arena() const {
    return scene_.arena_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk here: a child that is off itself stays false when its
    // parent comes on, so nothing below it is visited.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    scene_.ObjectsChanged();
    if (nowActive) {
        scene_.ObjectActivated(*this);
    } else {
        scene_.ObjectDeactivated(*this);
    }
    // A callback above may re-parent children, so walk a copy.
    const std::vector<Transform*> children(transform_.Children().begin(), transform_.Children().end());
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    // Attached may run Awake and OnEnable at once, so the owner must be set before.
    component->owner_ = this;
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    ++scene_.structureVersion_;
    scene_.ObjectsChanged();
    // Refers to the component, not its slot in the vector, so it stays valid if Awake adds more
    // components.
    Component& attached = *components_.back();
    scene_.Attached(attached);
    return attached;
}

void GameObject::HierarchyChanged() {
    ++scene_.structureVersion_;
    RefreshActiveInHierarchy();
}

void GameObject::PoseChanged() {
    if (!tracksPose_ || poseQueued_) return;
    // Keeps the object in the scene's moved list once, however often it moves before
    // TakeMovedObjects clears the flag.
    poseQueued_ = true;
    scene_.QueueMoved(*this);
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    scene_.ObjectsChanged();
    for (Transform* child : transform_.Children()) child->gameObject().MarkDestroyed();
}
