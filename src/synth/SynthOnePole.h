#pragma once

// The gentlest filter: one pole, 6 dB per octave. Its low-pass softens a sound; its high-pass,
// set low, keeps a sound centred on zero.
class SynthOnePole {
public:
    SynthOnePole(float cutoffHz, float sampleRate);

    float LowPass(float input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }
    float HighPass(float input) { return input - LowPass(input); }

private:
    float coefficient_;
    float state_ = 0.0f;
};
