#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"

class Time;

// Plays nothing; records what the game asked to play, and when, so tests can check it.
class HeadlessAudioDevice : public AudioDevice {
public:
    struct PlayedSound {
        std::string clip;
        double time;   // unscaled seconds since the start of the run
        float volume;  // as it would be heard: the requested volume times the master gain
        bool loop;
    };

    explicit HeadlessAudioDevice(const Time& clock) : clock_(clock) {}

    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    void SetMasterGain(float gain) override { masterGain_ = gain; }

    const std::vector<PlayedSound>& Played() const { return played_; }
    int CountOf(std::string_view clip) const;
    void Clear() { played_.clear(); }

    float MasterGain() const { return masterGain_; }
    // Whether some voice still loops this clip (one-shots and single plays count as finished).
    bool IsLooping(std::string_view clip) const;
    // The volume the voice was last given, or a negative number once stopped or never played.
    float VoiceVolume(int voice) const;

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
    };

    void Record(const AudioClip& clip, float volume, bool loop);

    const Time& clock_;
    std::vector<PlayedSound> played_;
    std::map<int, Voice> voices_;
    float masterGain_ = 1.0f;
};
