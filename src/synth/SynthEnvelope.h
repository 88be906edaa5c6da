#pragma once

#include <algorithm>

// The loudness of one sound over its life, stepped one sample at a time. Every envelope rises
// smoothly from silence and ends in silence at its length, so no sound starts or stops
// with a click.
class SynthEnvelope {
public:
    // A struck sound: rises over attack seconds, then dies away with the time constant decay;
    // the last release seconds fade out to reach silence at length.
    static SynthEnvelope Hit(float attack, float decay, float length, float release = 0.01f);
    // A held note: rises over attack, holds, fades out over release, silent at length.
    static SynthEnvelope Held(float attack, float release, float length);

    float length() const { return length_; }

    // Starts stepping from the beginning.
    void Begin(float sampleRate);
    float Next() {
        if (sample_ >= totalSamples_) return 0.0f;
        float level = decayLevel_;
        if (sample_ < attackSamples_) {
            level *= SmoothStep(static_cast<float>(sample_) / attackSamples_);
        } else {
            decayLevel_ *= decayFactor_;
        }
        const int remaining = totalSamples_ - 1 - sample_;
        if (remaining < releaseSamples_) level *= SmoothStep(static_cast<float>(remaining) / releaseSamples_);
        ++sample_;
        return level;
    }

    // Scales count samples by the next count levels. Works on a local copy, which the compiler
    // keeps in registers while it writes the samples.
    void ApplyTo(float* samples, int count) {
        SynthEnvelope local = *this;
        int i = 0;
        while (i < count) {
            // Between the attack and the release the level only decays: a tight loop.
            const int steady =
                std::min(count - i, local.totalSamples_ - local.releaseSamples_ - local.sample_);
            if (local.sample_ >= local.attackSamples_ && steady > 0) {
                float level = local.decayLevel_;
                for (int k = 0; k < steady; ++k) {
                    samples[i + k] *= level;
                    level *= local.decayFactor_;
                }
                local.decayLevel_ = level;
                local.sample_ += steady;
                i += steady;
            } else {
                samples[i++] *= local.Next();
            }
        }
        *this = local;
    }

private:
    static float SmoothStep(float x) { return x * x * (3.0f - 2.0f * x); }

    SynthEnvelope(float attack, float decay, float release, float length);

    float attack_;
    float decay_;  // 0 for a held note
    float release_;
    float length_;

    int sample_ = 0;
    int attackSamples_ = 1;
    int releaseSamples_ = 1;
    int totalSamples_ = 0;
    float decayFactor_ = 1.0f;
    float decayLevel_ = 1.0f;
};
