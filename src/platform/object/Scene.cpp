/*
 * Runs the life of a scene's objects and components, from creation through the frame phases to
 * destruction. A new component passes through Attached to Activate, which wakes and enables it and
 * queues its Start; RunStarts then makes it eligible for the per-frame hooks. Destroy only marks
 * and queues an object, and FlushDestroyed later runs the final callbacks and frees the memory.
 * Callbacks may create, switch or destroy objects at nearly any point, so the loops use indexes,
 * copies or swapped lists, and flags are set before the calls they guard.
 */
#include "platform/object/Scene.h"

#include <algorithm>

#include "platform/system/Application.h"

// The services receive a scene that is still being built: objects_ and the other lists are
// declared after them, so their constructors must not create objects.
Scene::Scene(Application& app, std::string name, int buildIndex)
    : app_(app),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      scheduler_(app.time()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      tweens_(std::make_unique<TweenManager>(*this)),
      ui_(std::make_unique<UiEventSystem>(*this)) {}

// Tears down in the destructor body, while the members that OnDisable and OnDestroy may use still
// exist.
Scene::~Scene() {
    DestroyAll();
}

Scene::Construction::Construction(Scene& scene) : scene_(scene) {
    ++scene_.constructionDepth_;
}

Scene::Construction::~Construction() {
    // Constructions nest: with two open, closing the inner one takes the depth from 2 to 1 and
    // wakes nothing; the outer one reaches 0 and wakes the components of both.
    if (--scene_.constructionDepth_ == 0) scene_.CloseConstruction();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    ObjectsChanged();
    static_assert(alignof(GameObject) <= ObjectArena::kAlignment);
    objects_.push_back(std::unique_ptr<GameObject>(new (arena_) GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

GameObject& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    // Held until the return, so Awake runs only after the root has its parent, position and
    // rotation.
    Construction construction(*this);
    GameObject& root = source(*this);
    root.transform().SetParent(parent, false);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

void Scene::Destroy(GameObject* object) {
    // Marking covers the subtree, so a second request, or one for a child of a destroyed object,
    // is ignored too.
    if (!object || object->destroyed_) return;
    object->MarkDestroyed();
    destroyQueue_.push_back(object);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && !object->destroyed_ && object->name == name) return object.get();
    }
    return nullptr;
}

void Scene::Attached(Component& component) {
    if (constructionDepth_ > 0) {
        component.constructing_ = true;
        awaitingConstruction_.push_back(&component);
        return;
    }
    Activate(component);
}

void Scene::CloseConstruction() {
    // Waking may open another construction (an Awake that instantiates), so take the list first
    // and hand its storage back afterwards to keep instantiation free of allocations.
    std::vector<Component*> woken;
    woken.swap(awaitingConstruction_);
    // Every flag is cleared before anything wakes, since one component's Awake may switch on
    // another from this list and Activate refuses those still under construction.
    for (Component* component : woken) component->constructing_ = false;
    for (Component* component : woken) Activate(*component);
    if (awaitingConstruction_.empty()) {
        woken.clear();
        awaitingConstruction_.swap(woken);
    }
}

void Scene::Activate(Component& component) {
    // Whatever comes on may be a component still waiting for its Start.
    startsMayBeDue_ = true;
    GameObject& object = component.gameObject();
    if (component.constructing_ || object.finalized_ || !object.activeInHierarchy()) return;
    if (!component.awoken_) {
        // Set before the call so that an Awake which leads back here does not run twice.
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have disabled the component or switched its object off, so the state is checked
    // again.
    if (!component.enabled_ || component.enabledNotified_ || !object.activeInHierarchy()) return;
    component.enabledNotified_ = true;
    ListForFrameHooks(component);
    component.OnEnable();
    // A component switched off and on before its Start is still in the queue and must not join it
    // twice.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.push_back(&component);
    }
}

void Scene::Deactivate(Component& component) {
    // Pairs each OnDisable with an earlier OnEnable; a component that never came on hears nothing.
    if (!component.enabledNotified_) return;
    component.enabledNotified_ = false;
    component.OnDisable();
}

void Scene::ObjectActivated(GameObject& object) {
    // Awake or OnEnable may add components and reallocate the vector, so the size is read anew and
    // no iterator is held.
    for (size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
}

void Scene::ObjectDeactivated(GameObject& object) {
    scheduler_.StopCoroutines(object);
    for (size_t i = 0; i < object.components_.size(); ++i) Deactivate(*object.components_[i]);
}

void Scene::QueueMoved(GameObject& object) {
    moved_.push_back(&object);
}

std::vector<GameObject*> Scene::TakeMovedObjects() {
    std::vector<GameObject*> taken;
    taken.swap(moved_);
    for (GameObject* object : taken) object->poseQueued_ = false;
    return taken;
}

void Scene::ProcessUi() {
    ui_->ProcessPointer(app_.input());
    ui_->focus().Process(app_.input());
}

void Scene::RunStarts() {
    // A component waits in the queue while it is switched off; only a component coming on since
    // the last pass can be due now.
    if (!startsMayBeDue_) return;
    // Cleared before the loop, so a component that comes on during a Start sets it again for the
    // next pass.
    startsMayBeDue_ = false;
    std::vector<Component*> waiting;
    // Start may create objects whose components join the queue; they start in this pass too.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i];
        if (component->started_) continue;
        // With A switched off and B active in the queue, B starts and A alone is kept. A's
        // startQueued_ stays true, so coming on later does not add it again.
        if (!component->isActiveAndEnabled() || component->gameObject().destroyed_) {
            waiting.push_back(component);
            continue;
        }
        component->started_ = true;
        component->startQueued_ = false;
        component->Start();
    }
    pendingStarts_.swap(waiting);
}

void Scene::ListForFrameHooks(Component& component) {
    const auto list = [&](std::vector<Component*>& listed, FrameHook hook) {
        // Skips hooks the component leaves idle and lists it is already in. One disabled and
        // enabled again between passes therefore keeps its old place.
        if ((component.idleHooks_ | component.listedHooks_) & hook) return;
        component.listedHooks_ |= hook;
        listed.push_back(&component);
    };
    list(fixedUpdaters_, kFixedUpdateHook);
    list(updaters_, kUpdateHook);
    list(lateUpdaters_, kLateUpdateHook);
}

template <typename Call>
void Scene::RunHook(std::vector<Component*>& listed, FrameHook hook, Call call) {
    bool dropped = false;
    // Components enabled during this pass wait for the next one.
    const size_t count = listed.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = listed[i];
        if (component->enabledNotified_ && component->started_) call(*component);
        // Tested after the call, so a component that switched itself off is dropped in this pass.
        // Entries are blanked rather than erased to keep the indexes steady: if B goes in A, B, C,
        // the list is A, null, C until the end, then A, C. One that is enabled but not started
        // stays listed.
        if (!component->enabledNotified_ || (component->idleHooks_ & hook)) {
            component->listedHooks_ &= static_cast<unsigned char>(~hook);
            listed[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase(listed, nullptr);
}

void Scene::FixedStep(float deltaTime) {
    Time& time = app_.time();
    time.SetInFixedStep(true);
    RunHook(fixedUpdaters_, kFixedUpdateHook, [](Component& component) { component.FixedUpdate(); });
    // Physics steps after every FixedUpdate, so it sees what they changed, and the fixed-step flag
    // covers both.
    physics_->Step(deltaTime);
    time.SetInFixedStep(false);
}

void Scene::Update() {
    RunHook(updaters_, kUpdateHook, [](Component& component) { component.Update(); });
}

void Scene::LateUpdate() {
    RunHook(lateUpdaters_, kLateUpdateHook, [](Component& component) { component.LateUpdate(); });
}

void Scene::RunScheduled(float deltaTime, float unscaledDeltaTime) {
    scheduler_.Tick();
    tweens_->Update(deltaTime, unscaledDeltaTime);
}

void Scene::SendApplicationFocus(bool hasFocus) {
    std::vector<Component*> listening;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy() || object->destroyed_) continue;
        for (const auto& component : object->components_) {
            if (component->enabledNotified_) listening.push_back(component.get());
        }
    }
    // A handler may switch other objects off or create new ones; only those still enabled hear it.
    for (Component* component : listening) {
        if (component->enabledNotified_ && !component->gameObject().destroyed_) {
            component->OnApplicationFocus(hasFocus);
        }
    }
}

void Scene::DestroyNow(GameObject& object) {
    if (object.finalized_) return;
    ObjectsChanged();
    // Set before any callback: it stops a second teardown of the same object and keeps Activate
    // from waking its components again.
    object.finalized_ = true;
    object.destroyed_ = true;
    // An inactive object had its coroutines stopped when it was switched off.
    if (object.activeInHierarchy()) scheduler_.StopCoroutines(object);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        Deactivate(component);
        // OnDestroy goes only to components that had their Awake.
        if (component.awoken_) component.OnDestroy();
    }
    const std::vector<Transform*> children(object.transform().Children().begin(),
                                           object.transform().Children().end());
    for (Transform* child : children) DestroyNow(child->gameObject());
}

void Scene::FlushDestroyed() {
    if (destroyQueue_.empty()) return;
    // OnDestroy may destroy further objects, which land in the emptied queue and are handled by
    // another round. A batch may hold both a child and its parent; finalized_ makes the second
    // visit harmless.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        for (GameObject* object : batch) {
            DestroyNow(*object);
            // Detaches the object from a parent that may survive, which would otherwise keep a
            // pointer to a freed child.
            object->transform().SetParent(nullptr, false);
        }
    }
    // The raw pointer lists are purged before objects_ frees the memory, because these tests read
    // the objects themselves.
    std::erase_if(moved_, [](const GameObject* object) { return object->finalized_; });
    std::erase_if(pendingStarts_,
                  [](const Component* component) { return component->gameObject().finalized_; });
    DropFinalizedFromHookLists();
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->finalized_; });
    ObjectsChanged();
}

void Scene::DropFinalizedFromHookLists() {
    const auto finalized = [](const Component* component) { return component->gameObject().finalized_; };
    std::erase_if(fixedUpdaters_, finalized);
    std::erase_if(updaters_, finalized);
    std::erase_if(lateUpdaters_, finalized);
}

void Scene::DestroyAll() {
    physics_->SceneEnding();
    for (const auto& object : objects_) {
        // DestroyNow descends to the children, so starting from the roots finalizes parents before
        // children.
        if (!object->transform().Parent()) DestroyNow(*object);
    }
    // Objects are freed while tweens and physics still exist, so component destructors can still
    // reach them.
    objects_.clear();
    ObjectsChanged();
    tweens_.reset();
    physics_.reset();
}
