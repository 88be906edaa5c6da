/*
 * Renders tones, noise bursts and plucked strings into a buffer, up to kBlock samples at a time.
 * Each Add begins its own copy of an envelope at the buffer's rate, then for each block makes the
 * raw samples, shapes them and mixes them in at the start index plus the block's offset.
 * Oscillators, filters and ramps are locals, so calls share only the buffer and the random
 * generator, whose order of draws decides the sound.
 */
#include "synth/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth/SynthOnePole.h"
#include "synth/SynthRamp.h"

namespace {

// Tones are rendered this many samples at a time; cutoff sweeps move once a block, which is
// smooth to the ear and cheap to compute.
constexpr int kBlock = 32;

long Samples(float seconds, float sampleRate) {
    return static_cast<long>(seconds * sampleRate);
}

}  // namespace

void SynthVoice::Add(SynthBuffer& buffer, const Tone& tone) {
    const float rate = buffer.sampleRate();
    SynthEnvelope envelope = tone.envelope;
    envelope.Begin(rate);
    const long count = Samples(envelope.length(), rate);
    const float glideTime = tone.glideTime > 0.0f ? tone.glideTime : envelope.length();
    SynthRamp pitch(tone.frequency, tone.endFrequency, Samples(glideTime, rate));
    // Stepped once a block, so it counts whole blocks: 100 samples give 3 steps over 4 blocks, and
    // the last, partial block plays at the end cutoff. A note shorter than one block gets 0 steps
    // and stays at the start.
    SynthRamp cutoff(tone.filterHz, tone.filterEndHz, count / kBlock);
    // An unfiltered tone has a filterHz of 0; the floor still gives the filter a positive cutoff,
    // though it then never runs.
    SynthFilter filter(tone.filterMode, std::max(tone.filterHz, 1.0f), tone.filterQ, rate);
    SynthOscillator main(tone.wave);
    SynthOscillator detuned(tone.wave);
    // Read once a block, so its sample rate is rate / kBlock: at 44100 Hz, about 1378 reads a
    // second.
    SynthOscillator wobble(SynthOscillator::Wave::Sine);
    const bool twoOscillators = tone.detuneCents != 0.0f;
    // 1200 cents make an octave: 1200 gives a ratio of 2, and 7 gives about 1.004.
    const float detuneRatio = std::exp2(tone.detuneCents / 1200.0f);
    const float gain = twoOscillators ? 0.5f * tone.gain : tone.gain;
    const long first = buffer.IndexAt(tone.start);
    float frequencies[kBlock];
    float block[kBlock];

    for (long begin = 0; begin < count; begin += kBlock) {
        const int size = static_cast<int>(std::min<long>(kBlock, count - begin));
        // A few hertz of vibrato barely moves within a block, so it is read once per block.
        const float vibrato = tone.vibratoDepth > 0.0f
                                  ? 1.0f + tone.vibratoDepth * wobble.Next(tone.vibratoHz, rate / kBlock)
                                  : 1.0f;
        for (int i = 0; i < size; ++i) {
            frequencies[i] = pitch.value() * vibrato;
            pitch.Step();
        }
        // The oscillators add to what the block holds, so the last block's samples must go first.
        std::fill_n(block, size, 0.0f);
        main.AddTo(block, frequencies, 1.0f, rate, size);
        if (twoOscillators) detuned.AddTo(block, frequencies, detuneRatio, rate, size);
        if (tone.filterHz > 0.0f) {
            if (tone.filterEndHz > 0.0f) filter.SetCutoff(cutoff.value());
            filter.ProcessBlock(block, size);
        }
        envelope.ApplyTo(block, size);
        buffer.Mix(block, size, first + begin, gain);
        cutoff.Step();
    }
}

void SynthVoice::Add(SynthBuffer& buffer, const Noise& noise, SynthRandom& random) {
    const float rate = buffer.sampleRate();
    SynthEnvelope envelope = noise.envelope;
    envelope.Begin(rate);
    const long count = Samples(envelope.length(), rate);
    SynthRamp cutoff(noise.filterHz, noise.filterEndHz, count / kBlock);
    SynthFilter filter(noise.filterMode, noise.filterHz, noise.filterQ, rate);
    const bool grainy = noise.grainsPerSecond > 0.0f;
    const float grainChance = noise.grainsPerSecond / rate;
    // A grain falls to 1/e, about 37%, in grainDecay seconds: 0.003 s at 44100 Hz is about 132
    // samples. The floor keeps a decay of 0 from dividing by zero.
    const float grainFade = std::exp(-1.0f / (std::max(noise.grainDecay, 0.0001f) * rate));
    float grain = 0.0f;
    const long first = buffer.IndexAt(noise.start);
    float block[kBlock];

    for (long begin = 0; begin < count; begin += kBlock) {
        const int size = static_cast<int>(std::min<long>(kBlock, count - begin));
        for (int i = 0; i < size; ++i) {
            block[i] = random.Bipolar();
            if (grainy) {
                // The larger level wins, so a quiet new grain never cuts short a louder one still
                // fading.
                if (random.Uniform() < grainChance) grain = std::max(grain, random.Range(0.3f, 1.0f));
                block[i] *= grain;
                grain *= grainFade;
            }
        }
        if (noise.filterEndHz > 0.0f) filter.SetCutoff(cutoff.value());
        filter.ProcessBlock(block, size);
        envelope.ApplyTo(block, size);
        buffer.Mix(block, size, first + begin, noise.gain);
        cutoff.Step();
    }
}

void SynthVoice::Add(SynthBuffer& buffer, const Pluck& pluck, SynthRandom& random) {
    const float rate = buffer.sampleRate();
    // The averaging filter adds half a sample to the loop; the rest is the line, read between
    // samples so that high notes stay in tune.
    const float delay = std::max(2.0f, rate / pluck.frequency - 0.5f);
    // Two more than the whole delay, so the older tap, whole + 1 samples back, never lands on the
    // write position.
    std::vector<float> line(static_cast<size_t>(delay) + 2);
    SynthOnePole pick(200.0f + 12000.0f * pluck.brightness * pluck.brightness, rate);
    float mean = 0.0f;
    for (float& value : line) {
        value = pick.LowPass(random.Bipolar());
        mean += value;
    }
    // The averaging filter passes a constant offset undamped but for loss, so an offset left in
    // the noise would outlast the brighter parts of the tone.
    mean /= static_cast<float>(line.size());
    for (float& value : line) value -= mean;

    // The string makes ringTime * frequency trips round the loop, which together must lose 60 dB,
    // a factor of 0.001. For 0.6 s at 440 Hz that is 264 trips at about 0.974 each.
    const float loss = std::pow(10.0f, -3.0f / (pluck.ringTime * pluck.frequency));
    SynthEnvelope envelope = SynthEnvelope::Held(0.001f, 0.02f, pluck.length);
    envelope.Begin(rate);
    const long count = Samples(pluck.length, rate);
    const long first = buffer.IndexAt(pluck.start);
    const size_t size = line.size();
    const size_t whole = static_cast<size_t>(delay);
    const float fraction = delay - static_cast<float>(whole);
    size_t write = 0;
    float previous = 0.0f;

    // The two taps trail the write position by whole and whole + 1 samples.
    size_t near = size - whole;
    // near always starts at 2, so this cannot drop below zero. At 440 Hz and 44100 Hz the delay is
    // about 99.73: the line has 101 samples, and slots 2 and 1 lie 99 and 100 behind slot 0.
    size_t far = near - 1;
    float block[kBlock];
    for (long begin = 0; begin < count; begin += kBlock) {
        const int blockSize = static_cast<int>(std::min<long>(kBlock, count - begin));
        for (int i = 0; i < blockSize; ++i) {
            const float delayed = line[near] + fraction * (line[far] - line[near]);
            const float output = loss * 0.5f * (delayed + previous);
            previous = delayed;
            line[write] = output;
            block[i] = output;
            if (++write == size) write = 0;
            if (++near == size) near = 0;
            if (++far == size) far = 0;
        }
        envelope.ApplyTo(block, blockSize);
        buffer.Mix(block, blockSize, first + begin, pluck.gain);
    }
}
