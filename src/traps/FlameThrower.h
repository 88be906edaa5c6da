#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/FireContacts.h"

class GameObject;
class TrapSounds;

// A trap on a tile whose rotater turns about the vertical axis without end, carrying the flame
// with its "Fire" trigger. Every fire hit, on the player or on an enemy, deals fireDamage.
class FlameThrower : public Component {
public:
    // Settings, from the template.
    // Seconds for each half turn.
    float timeToRotate = 3.0f;
    // The part that turns, carrying the flame.
    Ref<GameObject> rotater;
    // One value for the whole program, never changed: the player and the enemies deal it to
    // themselves through their fire contacts.
    static inline int& fireDamage = FireContacts::tickDamage;  // NOLINT(readability-identifier-naming)

    static constexpr float kLegDegrees = 180.0f;

    void Awake() override;
    void Start() override;

private:
    void Roar();

    // Found at setup, under the name the trap's design gives it.
    Ref<TrapSounds> sounds;  // NOLINT(readability-identifier-naming)
};
