#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

// The enemies' sounds, held once by the scene; each enemy finds them at setup and plays them
// through the audio manager. It has no behaviour of its own.
class EnemySounds : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    // The swing of a strike, whether it lands or not.
    Clip strike;
    Clip shot;
    Clip death;
};
