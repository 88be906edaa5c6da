#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PeakLimiter.h"

// The game's master mix, one mono sample at a time: every sound playing, each at its volume,
// summed, scaled by the master gain and the mix's headroom, then held under full scale by a
// peak limiter, all in floats before any device turns it into its own format. The sound card
// and the headless recorder both play through one, so a test hears what a player hears.
// Voices are numbered as on AudioDevice; one-shots overlap freely up to kMaxOneShots at once.
class MixBus {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxOneShots = 32;
    // Every sound plays this much below the level asked for, so that the usual overlaps (the
    // music under a hurt and a footstep) stay below the limiter and only pile-ups reach it.
    static constexpr float kHeadroom = 0.6f;

    MixBus();

    // False, playing nothing, when kMaxOneShots one-shots already play or the clip is empty.
    bool PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);
    // False, and the voice falls silent, for an empty clip.
    bool PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void SetVoiceVolume(int voice, float volume);
    void StopVoice(int voice);
    void SetMasterGain(float gain) { masterGain_ = gain; }

    // Fills out with the next samples of the mix; none lies outside the limiter's ceiling.
    void Render(std::span<float> out);

    // The loudest sample the sum reached before the limiter, since the bus was made.
    float LoudestSum() const { return loudestSum_; }
    const PeakLimiter& limiter() const { return limiter_; }

private:
    struct Playing {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        double position = 0.0;  // in the clip's own samples
        double step = 1.0;      // clip samples per sample of the mix

        // This sample of the sound at its volume, moving on; false once a single play is over.
        bool Next(float& out);
        bool Finished() const;
    };

    static Playing Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    float NextSum();

    std::vector<Playing> oneShots_;
    std::map<int, Playing> voices_;
    float masterGain_ = 1.0f;
    PeakLimiter limiter_;
    float loudestSum_ = 0.0f;
};
