/*
 * Plays a clip on the source's own voice and works out from the unscaled clock when it ends. Play
 * stores the volume it sent, and Update compares against that to send only changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/system/Application.h"

float AudioSource::HeardVolume(float scale) const {
    return std::max(0.0f, volume * scale) * app().mixer().VolumeGain();
}

void AudioSource::Play() {
    if (!clip) return;
    // Zero means no voice yet, as the mixer numbers them from 1; once taken, the number is kept
    // for later plays.
    if (voice_ == 0) voice_ = app().mixer().AllocateVoice();
    sentVolume_ = HeardVolume(1.0f);
    app().audio().PlayVoice(voice_, clip, sentVolume_, loop);
    playing_ = true;
    // The loop flag is copied so that changing loop during a play does not alter how isPlaying
    // judges it.
    playingLoop_ = loop;
    playEnds_ = time().UnscaledSinceStart() + clip->LengthSeconds();
}

void AudioSource::Stop() {
    if (!playing_) return;
    app().audio().StopVoice(voice_);
    playing_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    app().audio().PlayOneShot(std::move(oneShot), HeardVolume(volumeScale));
}

bool AudioSource::isPlaying() const {
    return playing_ && (playingLoop_ || time().UnscaledSinceStart() < playEnds_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Follows changes of the source's volume and of the mixer's volume while the voice plays.
void AudioSource::Update() {
    if (!isPlaying()) return;
    const float heard = HeardVolume(1.0f);
    if (heard == sentVolume_) return;
    sentVolume_ = heard;
    app().audio().SetVoiceVolume(voice_, heard);
}

void AudioSource::OnDisable() {
    Stop();
}
