#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/object/Ref.h"

class Collider;
class GameObject;

// The trigger pairs that touch, and the begin and end events as that changes. Each event goes to
// every enabled component of the side's object, and of the object of the side's body when that
// body is on a parent of it. Ends are delivered before begins, so stepping out of one fire into
// another leaves the fire damage running.
//
// Callbacks may switch colliders off, destroy them or move them: a collider leaving the world ends
// its pairs at once, and a begin that nobody has heard yet is then withdrawn rather than followed
// by an end.
class TriggerTracker {
public:
    using ProxyId = uint32_t;

    struct Pair {
        ProxyId a = 0;  // a < b
        ProxyId b = 0;
        Collider* first = nullptr;
        Collider* second = nullptr;
    };

    static uint64_t KeyOf(ProxyId a, ProxyId b) { return (static_cast<uint64_t>(a) << 32) | b; }

    // The pairs found touching in this step replace the old ones, and the differences are delivered.
    void Update(std::vector<Pair> touching);
    // The proxy's collider left the world: its pairs end now, told to both sides while they are active.
    void Remove(ProxyId proxy);
    // Forgets every pair without telling anyone.
    void Clear();
    size_t Count() const { return pairs_.size(); }

private:
    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        ProxyId a = 0;
        ProxyId b = 0;
        bool begins = false;
        bool withdrawn = false;
    };

    void Queue(const Pair& pair, bool begins);
    bool WithdrawPendingBegin(ProxyId a, ProxyId b);
    void Deliver();
    static void Notify(Collider& side, Collider& other, bool begins);
    static void NotifyObject(GameObject& object, Collider& other, bool begins);

    std::vector<Pair> pairs_;
    std::unordered_set<uint64_t> keys_;
    std::vector<Event> events_;
    size_t delivering_ = 0;
    bool inDelivery_ = false;
};
