#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PlayCounts.h"

// Where the game's sounds end up: a sound card, or a recorder in headless runs.
// Volumes are linear gains (1 = the clip as recorded, 0 = silent). Voices are numbers the
// mixer hands out (AudioMixer::AllocateVoice); each holds at most one sound, and a new play on
// a voice replaces what it held. One-shots need no voice: they overlap everything.
// Clips are shared so a device may keep one alive for as long as it plays.
// Every device counts the sounds it starts, so a run reports what it played on any device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays the whole clip once, mixed over whatever already plays.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) = 0;
    // Plays the clip on the voice, once or looping until stopped.
    virtual void PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void StopVoice(int voice) = 0;
    // Scales everything the device plays, including what already plays.
    virtual void SetMasterGain(float gain) = 0;

    const PlayCounts& Counts() const { return counts_; }
    // A device that takes over from another goes on counting where that one stopped.
    void CarryOnCountsOf(const AudioDevice& previous) { counts_ = previous.counts_; }

protected:
    void CountPlay(const AudioClip& clip) { counts_.Add(clip.name); }

private:
    PlayCounts counts_;
};
