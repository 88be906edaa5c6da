#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

// Plays the game's sounds on the sound card through SDL2_mixer: one-shots overlap on 32
// channels of their own, and each voice (music, loops) keeps a reserved channel.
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

    static constexpr int kOneShotChannels = 32;
    static constexpr int kVoiceChannels = 8;
    // Every channel plays this much below the level asked for, so that the music, a death or a
    // hurt and a footstep together, their peaks landing at once, still stay below full scale.
    static constexpr float kMixHeadroom = 0.6f;

    // The level a channel is set to for a sound's volume under the master gain, kept to 0..1.
    static float ChannelGain(float volume, float masterGain);

private:
    struct CachedClip {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioDevice(int frequency, Uint16 format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelForVoice(int voice);
    void ApplyVolume(int channel);

    int frequency_;
    Uint16 format_;
    int outputChannels_;
    float masterGain_ = 1.0f;
    std::map<const AudioClip*, CachedClip> chunks_;
    std::map<int, int> voiceChannels_;
    std::array<float, kOneShotChannels + kVoiceChannels> channelVolumes_{};
};
