#pragma once

#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AudioManager;
class SoundBank;

// Hands the scene's manager what the bank was still making when the scene was built: the music
// track, started as soon as it is made, and the effects, each as it is made. Then steps aside.
class SoundsWhenReady : public Component {
public:
    Ref<AudioManager> manager;
    std::shared_ptr<const SoundBank> sounds;
    // Empty once the music has started, or when it never had to wait.
    std::string track;
    bool effectsPending = false;

    void Update() override;
};
