#pragma once

// Keeps a stream of samples under a ceiling without looking ahead: when a sample would rise
// above it, the gain drops at once to just what holds that sample at the ceiling, and then
// recovers smoothly towards 1. A stream that never reaches the ceiling passes untouched.
// Sample for sample the same input gives the same output, on every machine.
class PeakLimiter {
public:
    // About -1 dBFS: the loudest a limited sum comes out, a little under full scale.
    static constexpr float kCeiling = 0.89f;
    // How long the gain takes to recover two thirds of the way back to 1.
    static constexpr float kReleaseSeconds = 0.15f;

    explicit PeakLimiter(float sampleRate);

    float Process(float sample);

    float Gain() const { return 1.0f - reduction_; }
    // Samples that came in above the ceiling, since the limiter was made: each would have
    // clipped, or come close, without it.
    long long SamplesOverCeiling() const { return samplesOverCeiling_; }

private:
    float releaseKeep_;
    float reduction_ = 0.0f;
    long long samplesOverCeiling_ = 0;
};
