#pragma once

#include "platform/object/Component.h"

// A turning flame on the strip. Every fire hit, on the player or on an enemy, deals fireDamage.
class FlameThrower : public Component {
public:
    static inline int fireDamage = 10;
};
