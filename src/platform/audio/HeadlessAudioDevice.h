#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixBus.h"

class Time;

// Plays nothing; records what the game asked to play, and when, so tests can check it. Asked
// to, it also records the mix itself, sample by sample, as the sound card would play it.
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
    void SetMasterGain(float gain) override;

    const std::vector<PlayedSound>& Played() const { return played_; }
    int CountOf(std::string_view clip) const;
    void Clear() { played_.clear(); }

    float MasterGain() const { return masterGain_; }
    // Whether some voice still loops this clip (one-shots and single plays count as finished).
    bool IsLooping(std::string_view clip) const;
    // The volume the voice was last given, or a negative number once stopped or never played.
    float VoiceVolume(int voice) const;

    // From now on the mix of what plays is rendered as the unscaled clock runs, at
    // MixBus::kSampleRate, starting from silence.
    void StartRecordingMix();
    // The mix from StartRecordingMix up to now; empty when it was never started.
    const std::vector<float>& RecordedMix();
    const MixBus* mixBus() const { return mixBus_.get(); }

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
    };

    void Record(const AudioClip& clip, float volume, bool loop);
    // Renders the mix up to the clock's present time, before what plays changes.
    void CatchUpMix();

    const Time& clock_;
    std::vector<PlayedSound> played_;
    std::map<int, Voice> voices_;
    float masterGain_ = 1.0f;
    std::unique_ptr<MixBus> mixBus_;
    double mixStartedAt_ = 0.0;
    std::vector<float> mix_;
};
