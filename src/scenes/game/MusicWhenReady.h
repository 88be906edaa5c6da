#pragma once

#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AudioManager;
class SoundBank;

// Starts the scene's music as soon as the bank has made its track, so the scene shows without
// waiting for it; then steps aside.
class MusicWhenReady : public Component {
public:
    Ref<AudioManager> manager;
    std::shared_ptr<const SoundBank> sounds;
    std::string track;

    void Update() override;
};
