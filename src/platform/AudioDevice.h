#pragma once

// Where the game's sounds end up: a sound card, or a recorder in headless runs.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
};
