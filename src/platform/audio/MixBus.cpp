/*
 * Mixes voices and one-shots into one mono stream. Start gives each sound a read position and a
 * step, Next advances it by one output sample, and Render sums them, applies the gain and passes
 * the result through the limiter. Sounds that have ended are dropped after each rendered block.
 */
#include "platform/audio/MixBus.h"

#include <algorithm>
#include <cmath>
#include <utility>

MixBus::MixBus() : limiter_(static_cast<float>(kSampleRate)) {
    // Together with the cap in PlayOneShot, this keeps the list from reallocating while sounds are
    // added.
    oneShots_.reserve(kMaxOneShots);
}

MixBus::Playing MixBus::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Resamples by stepping: a 22050 Hz clip moves 0.5 samples per output sample. Callers have
    // already ruled out a null clip and a rate of zero or less.
    const double step = static_cast<double>(clip->sampleRate) / kSampleRate;
    return Playing{std::move(clip), volume, loop, 0.0, step};
}

bool MixBus::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return false;
    if (oneShots_.size() >= kMaxOneShots) return false;
    oneShots_.push_back(Start(std::move(clip), volume, false));
    return true;
}

bool MixBus::PlayVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        StopVoice(voice);
        return false;
    }
    voices_.insert_or_assign(voice, Start(std::move(clip), volume, loop));
    return true;
}

void MixBus::SetVoiceVolume(int voice, float volume) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.volume = volume;
}

void MixBus::StopVoice(int voice) {
    voices_.erase(voice);
}

// Linear steps between the clip's samples; a clip at the mix's own rate is read sample for
// sample, exactly.
bool MixBus::Playing::Next(float& out) {
    const std::vector<float>& samples = clip->samples;
    const double length = static_cast<double>(samples.size());
    if (position >= length) {
        if (!loop) return false;
        // Wrapping keeps the fraction past the end, so the loop stays in time: position 100.5 in a
        // 100-sample clip becomes 0.5.
        position = std::fmod(position, length);
    }
    const size_t index = static_cast<size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(index));
    // At the last sample a loop blends towards the first one, while a single play holds its last
    // value.
    const size_t following = index + 1 < samples.size() ? index + 1 : (loop ? 0 : index);
    const float sample = samples[index] + (samples[following] - samples[index]) * fraction;
    out = sample * volume;
    position += step;
    return true;
}

bool MixBus::Playing::Finished() const {
    return !loop && position >= static_cast<double>(clip->samples.size());
}

float MixBus::NextSum() {
    float sum = 0.0f;
    float sample = 0.0f;
    for (auto& [voice, playing] : voices_) {
        // A finished sound leaves sample holding the previous sound's value, so it is added only
        // when Next returns true.
        if (playing.Next(sample)) sum += sample;
    }
    for (Playing& playing : oneShots_) {
        if (playing.Next(sample)) sum += sample;
    }
    return sum;
}

void MixBus::Render(std::span<float> out) {
    const float gain = masterGain_ * kHeadroom;
    for (float& sample : out) {
        const float sum = NextSum() * gain;
        loudestSum_ = std::max(loudestSum_, std::abs(sum));
        sample = limiter_.Process(sum);
    }
    // One-shots free their places under the cap only here, at the end of a block, even if they
    // ended early in it.
    std::erase_if(oneShots_, [](const Playing& playing) { return playing.Finished(); });
    std::erase_if(voices_, [](const auto& entry) { return entry.second.Finished(); });
}
