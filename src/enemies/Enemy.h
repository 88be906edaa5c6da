#pragma once

#include "platform/object/Component.h"

// An enemy on the strip. Damage lowers its health directly; the enemy notices its own death
// in its own step.
class Enemy : public Component {
public:
    int health = 20;

    void TakeDamage(int p_damage);
};
