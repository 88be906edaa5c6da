#pragma once

#include "synth/SynthBuffer.h"
#include "synth/SynthEnvelope.h"
#include "synth/SynthFilter.h"
#include "synth/SynthOscillator.h"
#include "synth/SynthRandom.h"

// The instruments every sound is made of. Each one renders a single note or burst into a buffer,
// at its start time, shaped by its envelope. Times are in seconds, frequencies in hertz.
class SynthVoice {
public:
    // A pitched note: one oscillator (two when detuned), optionally gliding and filtered.
    struct Tone {
        float start = 0.0f;
        float frequency = 440.0f;
        // Glides exponentially to this over glideTime (0: the whole note); 0 keeps the pitch.
        float endFrequency = 0.0f;
        float glideTime = 0.0f;
        SynthOscillator::Wave wave = SynthOscillator::Wave::Sine;
        SynthEnvelope envelope = SynthEnvelope::Hit(0.005f, 0.2f, 0.5f);
        float gain = 1.0f;
        // A second oscillator this many cents above the first thickens the note.
        float detuneCents = 0.0f;
        float vibratoHz = 0.0f;
        // As a fraction of the frequency.
        float vibratoDepth = 0.0f;
        SynthFilter::Mode filterMode = SynthFilter::Mode::LowPass;
        // 0 leaves the note unfiltered.
        float filterHz = 0.0f;
        // Sweeps the cutoff exponentially over the note; 0 keeps it.
        float filterEndHz = 0.0f;
        float filterQ = 0.707f;
    };

    // Filtered white noise: swooshes, rustles, crunches, hi-hats.
    struct Noise {
        float start = 0.0f;
        SynthEnvelope envelope = SynthEnvelope::Hit(0.002f, 0.05f, 0.2f);
        float gain = 1.0f;
        SynthFilter::Mode filterMode = SynthFilter::Mode::BandPass;
        float filterHz = 1000.0f;
        float filterEndHz = 0.0f;
        float filterQ = 0.707f;
        // Above 0 the noise comes in that many random tiny bursts a second: crackle, not hiss.
        float grainsPerSecond = 0.0f;
        float grainDecay = 0.003f;
    };

    // A plucked string (a delay line fed back through a soft averaging filter): warm and woody.
    struct Pluck {
        float start = 0.0f;
        float frequency = 440.0f;
        float length = 1.0f;
        // Seconds for the string to fall silent (60 dB).
        float ringTime = 0.6f;
        // 0 dull, 1 bright: how much of the pick's noise reaches the string.
        float brightness = 0.5f;
        float gain = 1.0f;
    };

    static void Add(SynthBuffer& buffer, const Tone& tone);
    static void Add(SynthBuffer& buffer, const Noise& noise, SynthRandom& random);
    static void Add(SynthBuffer& buffer, const Pluck& pluck, SynthRandom& random);
};
