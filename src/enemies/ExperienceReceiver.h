#pragma once

#include "platform/object/Component.h"

// Whatever takes the experience an enemy leaves when it dies near the player.
class ExperienceReceiver : public Component {
public:
    virtual void AddExperience(int p_exp) = 0;
};
