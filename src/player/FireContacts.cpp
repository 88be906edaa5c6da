/*
 * Runs one coroutine for each fire contact. Enter and Exit filter by tag and keep the caller's
 * flag, while Begin and End keep the contact list and the coroutines in step.
 */
#include "player/FireContacts.h"

#include <algorithm>

#include "core/Tags.h"

#include "platform/physics/Collider.h"

void FireContacts::Enter(Component& owner, const Collider& other, bool& burning, std::function<void()> tick) {
    if (!other.CompareTag(Tags::kFire)) return;
    burning = true;
    Begin(owner, other, std::move(tick));
}

void FireContacts::Exit(Component& owner, const Collider& other, bool& burning) {
    if (!other.CompareTag(Tags::kFire)) return;
    End(owner, other);
    // Read after End, so the contact just ended no longer counts.
    burning = Any();
}

void FireContacts::Begin(Component& owner, const Collider& fire, std::function<void()> tick) {
    // Listed before the first tick runs, so a tick that asks whether fire is touching hears yes.
    const size_t index = contacts_.size();
    contacts_.push_back({&fire, 0});
    const CoroutineId ticking = owner.StartCoroutine(Tick(std::move(tick)));
    // An index survives the list growing during the first tick, where a reference might not.
    if (index < contacts_.size()) contacts_[index].ticking = ticking;
}

void FireContacts::End(Component& owner, const Collider& fire) {
    auto contact = std::find_if(contacts_.begin(), contacts_.end(),
                                [&](const Contact& each) { return each.fire == &fire; });
    if (contact == contacts_.end()) return;
    // Stopped before the erase, which discards the id.
    owner.StopCoroutine(contact->ticking);
    contacts_.erase(contact);
}

// Taken by value, so the coroutine owns the callback across its waits.
Coroutine FireContacts::Tick(std::function<void()> tick) {
    for (;;) {
        tick();
        co_await WaitForSeconds{kTickSeconds};
    }
}
