#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// Samples being built, voice by voice. A loop wraps whatever runs past its end back to its
// start, so the tails of its last notes ring on over the seam as they do when it repeats.
class SynthBuffer {
public:
    enum class Kind { OneShot, Loop };

    SynthBuffer(float seconds, float sampleRate, Kind kind);

    float sampleRate() const { return sampleRate_; }
    long size() const { return static_cast<long>(samples_.size()); }
    long IndexAt(float seconds) const { return static_cast<long>(seconds * sampleRate_ + 0.5f); }

    // Mixes count samples in, starting at index: wrapped round on a loop, dropped past the end
    // of a one-shot.
    void Mix(const float* part, long count, long index, float gain);
    void Mix(const SynthBuffer& part, long index, float gain) {
        Mix(part.samples_.data(), part.size(), index, gain);
    }

    // Runs a filter over every sample in order, replacing it. On a loop the filter first hears
    // the loop's last seconds, so at the seam it remembers the loop's own end and the seam
    // stays smooth; the filters used here forget well within that time.
    template <typename Filter>
    void Apply(Filter&& filter) {
        if (kind_ == Kind::Loop) {
            const long warmUp = std::min(size(), IndexAt(kLoopWarmUpSeconds));
            for (long i = size() - warmUp; i < size(); ++i) filter(samples_[static_cast<size_t>(i)]);
        }
        for (float& sample : samples_) sample = filter(sample);
    }

    // A one-shot at the game's sample rate.
    static SynthBuffer OneShot(float seconds);
    // The finishing steps below in order, with a short fade in, then the clip.
    AudioClip Finish(std::string name, float peak, float fadeOutSeconds);

    static constexpr float kSampleRate = 44100.0f;
    static constexpr float kFadeInSeconds = 0.002f;

    // The finishing steps, in this order: centre on zero, fade the ends of a one-shot to
    // silence, then scale to the wanted peak.
    void RemoveDc();
    void FadeEdges(float fadeInSeconds, float fadeOutSeconds);
    void NormalizePeak(float peak);

    AudioClip TakeClip(std::string name);

private:
    static constexpr float kLoopWarmUpSeconds = 4.0f;

    float sampleRate_;
    Kind kind_;
    std::vector<float> samples_;
};
