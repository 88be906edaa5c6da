/*
 * Holds the sample array that voices are added into, then conditions it and moves it into a clip.
 * Loops and one-shots share the code but differ at the edges: a loop wraps and has its mean
 * removed, a one-shot is cut and high-passed. Scaling follows the other finishing steps because
 * both of them change the peak.
 */
#include "synth/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "synth/SynthOnePole.h"

namespace {

// Below hearing; removes any drift from zero without touching the bass.
constexpr float kDcCutoffHz = 15.0f;

float RaisedCosine(float x) {
    return 0.5f - 0.5f * std::cos(3.14159265f * std::clamp(x, 0.0f, 1.0f));
}

}  // namespace

SynthBuffer::SynthBuffer(float seconds, float sampleRate, Kind kind)
    : sampleRate_(sampleRate),
      kind_(kind),
      // Rounded, so that a loop of whole bars is exactly as long as its bars.
      samples_(static_cast<size_t>(std::max(1L, std::lround(seconds * sampleRate)))) {}

void SynthBuffer::Mix(const float* part, long count, long index, float gain) {
    // The double modulo also brings negative positions into range: -5 in a loop of 100 becomes 95.
    if (kind_ == Kind::Loop) index = (index % size() + size()) % size();
    // On a one-shot, a negative index skips the samples that would fall before the start.
    long from = std::max(0L, -index);
    while (from < count && index + from < size()) {
        const long run = std::min(count - from, size() - (index + from));
        float* target = samples_.data() + index + from;
        const float* source = part + from;
        for (long i = 0; i < run; ++i) target[i] += source[i] * gain;
        from += run;
        if (kind_ == Kind::OneShot) return;
        // Moves the part back one lap. In a loop of 100, 30 samples at 90 fill 90 to 99, then
        // index is -10 and from is 10, so the rest lands on 0 to 19.
        index -= size();
    }
}

void SynthBuffer::RemoveDc() {
    if (kind_ == Kind::Loop) {
        // A loop's offset is its mean; taking it away keeps the seam as smooth as it was.
        double sum = 0.0;
        for (const float sample : samples_) sum += sample;
        const float mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
        for (float& sample : samples_) sample -= mean;
        return;
    }
    SynthOnePole blocker(kDcCutoffHz, sampleRate_);
    for (float& sample : samples_) sample = blocker.HighPass(sample);
}

void SynthBuffer::FadeEdges(float fadeInSeconds, float fadeOutSeconds) {
    const long count = size();
    // At least one sample avoids a division by zero, and at most count keeps the fade inside the
    // buffer.
    const long fadeIn = std::clamp(IndexAt(fadeInSeconds), 1L, count);
    const long fadeOut = std::clamp(IndexAt(fadeOutSeconds), 1L, count);
    for (long i = 0; i < fadeIn; ++i) samples_[i] *= RaisedCosine(static_cast<float>(i) / fadeIn);
    for (long i = 0; i < fadeOut; ++i)
        samples_[count - 1 - i] *= RaisedCosine(static_cast<float>(i) / fadeOut);
}

void SynthBuffer::NormalizePeak(float peak) {
    float loudest = 0.0f;
    for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& sample : samples_) sample *= gain;
}

AudioClip SynthBuffer::TakeClip(std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = static_cast<int>(sampleRate_);
    // Moves the samples out, leaving the buffer empty, so this must be the last use of it.
    clip.samples = std::move(samples_);
    samples_.clear();
    return clip;
}

SynthBuffer SynthBuffer::OneShot(float seconds) {
    return SynthBuffer(seconds, kSampleRate, Kind::OneShot);
}

AudioClip SynthBuffer::Finish(std::string name, float peak, float fadeOutSeconds) {
    RemoveDc();
    FadeEdges(kFadeInSeconds, fadeOutSeconds);
    NormalizePeak(peak);
    return TakeClip(std::move(name));
}
