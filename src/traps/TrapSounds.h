#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

// The traps' sounds, held once by the scene; each trap finds them at setup and plays them through
// the audio manager while it is in earshot (TrapReach). It has no behaviour of its own.
class TrapSounds : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    // A spike trap's strike at the top of its rise.
    Clip spike;
    // A tower's volley.
    Clip arrow;
    // A flame thrower's flame at the start of each turn.
    Clip flame;
};
