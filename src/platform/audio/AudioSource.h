#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

// Plays clips into the application's audio device, at its own volume times the mixer's volume.
// Play uses the source's own voice (a new Play replaces the last one); PlayOneShot overlaps
// everything. Disabling or destroying the source stops its voice; one-shots play out.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    // Plays the clip each time the source is enabled.
    bool playOnAwake = true;

    void Play();
    void Stop();
    // Nothing happens for an empty clip.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Looping: until stopped. Otherwise until the clip's length has passed in real time.
    bool isPlaying() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float HeardVolume(float scale) const;

    int voice_ = 0;
    bool playing_ = false;
    bool playingLoop_ = false;
    double playEnds_ = 0.0;
    float sentVolume_ = 0.0f;
};
