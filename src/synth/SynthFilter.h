#pragma once

// A resonant two-pole state-variable filter. It stays stable while its cutoff moves, so sweeps
// (a swoosh, a closing filter) are safe. The band-pass has unity gain at its centre.
class SynthFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    SynthFilter(Mode mode, float cutoffHz, float q, float sampleRate);

    void SetCutoff(float cutoffHz);
    // Filters count samples in place. The mode is chosen once for the whole block, and the state
    // is kept in locals, which the compiler cannot keep for members while it writes samples.
    void ProcessBlock(float* samples, int count) {
        SynthFilter local = *this;
        switch (mode_) {
            case Mode::LowPass:
                for (int i = 0; i < count; ++i) samples[i] = local.Step(samples[i]).low;
                break;
            case Mode::BandPass:
                for (int i = 0; i < count; ++i) samples[i] = damping_ * local.Step(samples[i]).band;
                break;
            case Mode::HighPass:
                for (int i = 0; i < count; ++i) {
                    const Outputs out = local.Step(samples[i]);
                    samples[i] = samples[i] - damping_ * out.band - out.low;
                }
                break;
        }
        *this = local;
    }

private:
    struct Outputs {
        float low;
        float band;
    };

    Outputs Step(float input) {
        const float v3 = input - state2_;
        const float band = a1_ * state1_ + a2_ * v3;
        const float low = state2_ + a2_ * state1_ + a3_ * v3;
        state1_ = 2.0f * band - state1_;
        state2_ = 2.0f * low - state2_;
        return {low, band};
    }

    Mode mode_;
    float sampleRate_;
    float damping_;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    float a3_ = 0.0f;
    float state1_ = 0.0f;
    float state2_ = 0.0f;
};
