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
    // The health one tick takes, the same for every fire volume and every actor: set once per
    // launch from the game's tuning, before any scene is built.
    static inline int tickDamage = 10;  // NOLINT(readability-identifier-naming)

    // The owner's contact handlers: a collider tagged "Fire" that starts touching sets `burning`
    // and starts its tick, at once and then on its own rhythm; the end of that contact stops its
    // tick, and `burning` stays set while any other fire volume is still touched. Other tags are
    // ignored.
    void Enter(Component& owner, const Collider& other, bool& burning, std::function<void()> tick);
    void Exit(Component& owner, const Collider& other, bool& burning);
    bool Any() const { return !contacts_.empty(); }
    size_t Count() const { return contacts_.size(); }

private:
    void Begin(Component& owner, const Collider& fire, std::function<void()> tick);
    void End(Component& owner, const Collider& fire);

    struct Contact {
        const Collider* fire = nullptr;
        CoroutineId ticking = 0;
    };

    static Coroutine Tick(std::function<void()> tick);

    std::vector<Contact> contacts_;
};
