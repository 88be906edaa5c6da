#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>

#include "platform/time/Time.h"

void HeadlessAudioDevice::Record(const AudioClip& clip, float volume, bool loop) {
    played_.push_back({clip.name, clock_.UnscaledSinceStart(), volume * masterGain_, loop});
    CountPlay(clip);
}

void HeadlessAudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (clip) Record(*clip, volume, false);
}

void HeadlessAudioDevice::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume,
                                    bool loop) {
    if (!clip) {
        StopVoice(voice);
        return;
    }
    Record(*clip, volume, loop);
    voices_[voice] = {clip->name, volume, loop};
}

void HeadlessAudioDevice::SetVoiceVolume(int voice, float volume) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.volume = volume;
}

void HeadlessAudioDevice::StopVoice(int voice) {
    voices_.erase(voice);
}

int HeadlessAudioDevice::CountOf(std::string_view clip) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const PlayedSound& sound) { return sound.clip == clip; }));
}

bool HeadlessAudioDevice::IsLooping(std::string_view clip) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& entry) { return entry.second.loop && entry.second.clip == clip; });
}

float HeadlessAudioDevice::VoiceVolume(int voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? -1.0f : found->second.volume;
}
