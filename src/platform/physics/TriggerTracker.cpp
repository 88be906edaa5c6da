/*
 * Compares the pairs touching now with those of the last update and queues an end or begin event
 * for each difference. Delivery walks the queue in order and tells the objects of both colliders,
 * and of their bodies. A callback may lead back in here, so the stored pairs are settled before
 * delivery starts, and a nested call only adds to the queue that the outer one is walking.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void TriggerTracker::Update(std::vector<Pair> touching) {
    std::unordered_set<uint64_t> keys;
    keys.reserve(touching.size());
    for (const Pair& pair : touching) keys.insert(KeyOf(pair.a, pair.b));
    // Ends are queued ahead of begins, so listeners hear what was left before what was entered.
    for (const Pair& pair : pairs_) {
        if (!keys.contains(KeyOf(pair.a, pair.b))) Queue(pair, false);
    }
    for (const Pair& pair : touching) {
        if (!keys_.contains(KeyOf(pair.a, pair.b))) Queue(pair, true);
    }
    pairs_ = std::move(touching);
    keys_ = std::move(keys);
    Deliver();
}

void TriggerTracker::Remove(ProxyId proxy) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != proxy && pair.b != proxy) return false;
        ended.push_back(pair);
        return true;
    });
    for (const Pair& pair : ended) {
        keys_.erase(KeyOf(pair.a, pair.b));
        // A begin still waiting in the queue is cancelled and no end is queued, so listeners hear
        // nothing of a contact that ended before it was announced.
        if (!WithdrawPendingBegin(pair.a, pair.b)) Queue(pair, false);
    }
    Deliver();
}

void TriggerTracker::Clear() {
    pairs_.clear();
    keys_.clear();
    // Events are marked rather than erased, because a delivery further up the call stack may be
    // walking this list by index.
    for (Event& event : events_) event.withdrawn = true;
}

void TriggerTracker::Queue(const Pair& pair, bool begins) {
    events_.push_back(Event{pair.first, pair.second, pair.a, pair.b, begins, false});
}

bool TriggerTracker::WithdrawPendingBegin(ProxyId a, ProxyId b) {
    // Only events after the one being delivered are still unheard.
    const size_t firstUnheard = inDelivery_ ? delivering_ + 1 : events_.size();
    for (size_t i = firstUnheard; i < events_.size(); ++i) {
        Event& event = events_[i];
        if (event.begins && !event.withdrawn && event.a == a && event.b == b) {
            event.withdrawn = true;
            return true;
        }
    }
    return false;
}

void TriggerTracker::Deliver() {
    if (inDelivery_) return;
    inDelivery_ = true;
    // Callbacks may queue more events; they are delivered in this same pass.
    for (delivering_ = 0; delivering_ < events_.size(); ++delivering_) {
        // Taken as a copy, since a callback that queues events can reallocate the list.
        const Event event = events_[delivering_];
        if (event.withdrawn) continue;
        Collider* first = event.first.Get();
        Collider* second = event.second.Get();
        // The event is dropped for both sides if either collider can no longer be reached.
        if (!first || !second) continue;
        Notify(*first, *second, event.begins);
        Notify(*second, *first, event.begins);
    }
    events_.clear();
    delivering_ = 0;
    inDelivery_ = false;
}

void TriggerTracker::Notify(Collider& side, Collider& other, bool begins) {
    GameObject& own = side.gameObject();
    NotifyObject(own, other, begins);
    Rigidbody* body = side.attachedRigidbody();
    // A body on the collider's own object was covered by the call above; telling it again would
    // double the event.
    if (body && &body->gameObject() != &own) NotifyObject(body->gameObject(), other, begins);
}

void TriggerTracker::NotifyObject(GameObject& object, Collider& other, bool begins) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        // Checked again before each component, as the previous callback may have switched off or
        // destroyed the object.
        if (!object.activeInHierarchy() || object.IsDestroyed()) return;
        Component& component = *components[i];
        if (!component.enabled()) continue;
        if (begins) {
            component.OnTriggerEnter(other);
        } else {
            component.OnTriggerExit(other);
        }
    }
}
