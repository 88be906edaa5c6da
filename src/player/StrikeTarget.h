#pragma once

#include "platform/object/Component.h"

// What the player's strike lands on: an enemy, which loses health, or a bush, which gives food.
// The player finds it on the object its ground probe met and asks nothing more of it.
class StrikeTarget : public Component {
public:
    // A strike of the player's attackPower has landed.
    virtual void StruckByPlayer(int attackPower) = 0;
};
