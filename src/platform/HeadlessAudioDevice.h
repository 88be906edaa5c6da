#pragma once

#include "platform/AudioDevice.h"

// Plays nothing; records what the game asked to play so tests can check it.
class HeadlessAudioDevice : public AudioDevice {
public:
};
