#pragma once

#include <functional>
#include <vector>

#include "platform/object/Component.h"

class Collider;

// The fire volumes an actor is touching, each with its own tick: a hit at once, then one every
// kTickSeconds of scaled time until that contact ends. Two volumes tick twice as often, and
// leaving one keeps the other burning.
class FireContacts {
public:
    static constexpr float kTickSeconds = 0.5f;

    // A fire volume started touching the owner: its tick runs at once, then on its own rhythm.
    void Begin(Component& owner, const Collider& fire, std::function<void()> tick);
    // The contact with that volume ended; its tick stops.
    void End(Component& owner, const Collider& fire);
    bool Any() const { return !contacts_.empty(); }
    size_t Count() const { return contacts_.size(); }

private:
    struct Contact {
        const Collider* fire = nullptr;
        CoroutineId ticking = 0;
    };

    static Coroutine Tick(std::function<void()> tick);

    std::vector<Contact> contacts_;
};
