#pragma once

#include <cmath>

// A band-limited oscillator stepped one sample at a time; the frequency may change every sample,
// for glides and vibrato. Frequencies stay below the sample rate.
class SynthOscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square };

    explicit SynthOscillator(Wave wave) : wave_(wave) {}

    float Next(float frequencyHz, float sampleRate) {
        const double step = frequencyHz / sampleRate;
        const double phase = Advance(step);
        switch (wave_) {
            case Wave::Sine:
                return Sine(phase);
            case Wave::Triangle:
                return Triangle(phase);
            case Wave::Saw:
                return Saw(phase, step);
            case Wave::Square:
                return Square(phase, step);
        }
        return 0.0f;
    }

    // Adds count samples into out, sample i at frequencyHz[i] * ratio. The music renders tens of
    // millions of samples at start-up, so the wave is chosen once per block, not per sample.
    void AddTo(float* out, const float* frequencyHz, float ratio, float sampleRate, int count) {
        const double scale = ratio / sampleRate;
        switch (wave_) {
            case Wave::Sine:
                for (int i = 0; i < count; ++i) out[i] += Sine(Advance(frequencyHz[i] * scale));
                return;
            case Wave::Triangle:
                for (int i = 0; i < count; ++i) out[i] += Triangle(Advance(frequencyHz[i] * scale));
                return;
            case Wave::Saw:
                for (int i = 0; i < count; ++i) {
                    const double step = frequencyHz[i] * scale;
                    out[i] += Saw(Advance(step), step);
                }
                return;
            case Wave::Square:
                for (int i = 0; i < count; ++i) {
                    const double step = frequencyHz[i] * scale;
                    out[i] += Square(Advance(step), step);
                }
                return;
        }
    }

private:
    // sin(2 pi phase) for a phase in cycles, in [0, 1): a polynomial, accurate to about 1e-5.
    static float Sine(double phase) {
        double x = phase - 0.5;  // sin(2 pi phase) = -sin(2 pi x)
        if (x > 0.25) x = 0.5 - x;
        if (x < -0.25) x = -0.5 - x;
        const double z = 6.283185307179586 * x;
        const double z2 = z * z;
        return static_cast<float>(
            -z * (1.0 + z2 * (-1.0 / 6 + z2 * (1.0 / 120 + z2 * (-1.0 / 5040 + z2 / 362880)))));
    }

    // Returns the phase of this sample and moves on by step cycles.
    double Advance(double step) {
        const double phase = phase_;
        phase_ += step;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return phase;
    }

    static float Saw(double phase, double step) {
        return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
    }

    // Starts at 0 and rises, like the sine.
    static float Triangle(double phase) {
        double shifted = phase + 0.25;
        if (shifted >= 1.0) shifted -= 1.0;
        return static_cast<float>(1.0 - 4.0 * std::abs(shifted - 0.5));
    }

    static float Square(double phase, double step) {
        double half = phase + 0.5;
        if (half >= 1.0) half -= 1.0;
        const double square = phase < 0.5 ? 1.0 : -1.0;
        return static_cast<float>(square + PolyBlep(phase, step) - PolyBlep(half, step));
    }

    // Smooths the jump of a saw or square over one sample so that high notes do not alias
    // into harsh, unrelated tones.
    static double PolyBlep(double phase, double step) {
        if (phase < step) {
            const double t = phase / step;
            return t + t - t * t - 1.0;
        }
        if (phase > 1.0 - step) {
            const double t = (phase - 1.0) / step;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave_;
    double phase_ = 0.0;
};
