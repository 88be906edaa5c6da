/*
 * Logs each requested sound and keeps the present state of each voice, without any audio output.
 * Once StartRecordingMix has made a bus, every change is also passed on to it. CatchUpMix must run
 * before each such change, so that the samples already due are rendered with the old state.
 */
#include "platform/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"

void HeadlessAudioDevice::Record(const AudioClip& clip, float volume, bool loop) {
    // The master gain is multiplied in at this moment; a later gain change leaves earlier entries
    // as they are.
    played_.push_back({clip.name, clock_.UnscaledSinceStart(), volume * masterGain_, loop});
    CountPlay(clip);
}

void HeadlessAudioDevice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip) return;
    Record(*clip, volume, false);
    if (!mixBus_) return;
    CatchUpMix();
    // The bus gets the plain volume because it applies the master gain itself.
    mixBus_->PlayOneShot(std::move(clip), volume);
}

void HeadlessAudioDevice::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume,
                                    bool loop) {
    if (!clip) {
        StopVoice(voice);
        return;
    }
    Record(*clip, volume, loop);
    // The name is copied here, before the clip is moved into the bus below.
    voices_[voice] = {clip->name, volume, loop};
    if (!mixBus_) return;
    CatchUpMix();
    mixBus_->PlayVoice(voice, std::move(clip), volume, loop);
}

void HeadlessAudioDevice::SetVoiceVolume(int voice, float volume) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.volume = volume;
    if (!mixBus_) return;
    CatchUpMix();
    mixBus_->SetVoiceVolume(voice, volume);
}

void HeadlessAudioDevice::StopVoice(int voice) {
    voices_.erase(voice);
    if (!mixBus_) return;
    CatchUpMix();
    mixBus_->StopVoice(voice);
}

void HeadlessAudioDevice::SetMasterGain(float gain) {
    masterGain_ = gain;
    if (!mixBus_) return;
    CatchUpMix();
    mixBus_->SetMasterGain(gain);
}

int HeadlessAudioDevice::CountOf(std::string_view clip) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const PlayedSound& sound) { return sound.clip == clip; }));
}

bool HeadlessAudioDevice::IsLooping(std::string_view clip) const {
    // A single play that has run out keeps its entry until its voice is stopped or reused, so the
    // loop flag has to be tested too.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const auto& entry) { return entry.second.loop && entry.second.clip == clip; });
}

float HeadlessAudioDevice::VoiceVolume(int voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? -1.0f : found->second.volume;
}

void HeadlessAudioDevice::StartRecordingMix() {
    // The new bus takes over the master gain but not the voices already playing; those are heard
    // only after their next PlayVoice.
    mixBus_ = std::make_unique<MixBus>();
    mixBus_->SetMasterGain(masterGain_);
    mixStartedAt_ = clock_.UnscaledSinceStart();
    mix_.clear();
}

const std::vector<float>& HeadlessAudioDevice::RecordedMix() {
    if (mixBus_) CatchUpMix();
    return mix_;
}

void HeadlessAudioDevice::CatchUpMix() {
    const double seconds = clock_.UnscaledSinceStart() - mixStartedAt_;
    // The total is counted from the start rather than added up per call, so rounding errors do not
    // build up. Half a second in, 22050 samples are due; with 20000 already rendered, the bus adds
    // 2050.
    const auto due = static_cast<size_t>(std::llround(seconds * MixBus::kSampleRate));
    if (due <= mix_.size()) return;
    const size_t from = mix_.size();
    mix_.resize(due);
    mixBus_->Render(std::span<float>(mix_).subspan(from));
}
