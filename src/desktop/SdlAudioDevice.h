#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixBus.h"

// Plays the game's sounds on the sound card: SDL asks for samples on its own thread and gets
// the engine's master mix (MixBus), limited in floats and only then turned into 16-bit stereo.
// Every change to what plays is made under SDL's lock on the device, so a change never lands
// halfway through a buffer.
class SdlAudioDevice : public AudioDevice {
public:
    // Null, with the reason in `error`, when the machine has no usable sound device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    void SetMasterGain(float gain) override;

    // A mixed sample in [-1, 1] as a 16-bit one; a louder one is kept at the nearest end.
    static Sint16 ToSample16(float sample);

private:
    class Lock;

    explicit SdlAudioDevice(SDL_AudioDeviceID device);
    static void Fill(void* self, Uint8* stream, int bytes);
    void Fill(Sint16* frames, int count);

    SDL_AudioDeviceID device_;
    MixBus mix_;
    std::vector<float> mono_;
};
