/*
 * Builds six short combat and trap sounds by layering voices into a one-shot buffer. Each method
 * creates its buffer and a generator with its own seed, adds tones, noise or a pluck, then returns
 * the finished clip. Nothing is shared between methods, so one sound can be retuned without
 * altering the others. In every layer, start plus length stays below the figure given to OneShot;
 * lengthening a layer may mean raising that figure too.
 */
#include "synth/SynthHazards.h"

#include <string>
#include <utility>

#include "synth/SynthBuffer.h"
#include "synth/SynthVoice.h"

namespace {

using Envelope = SynthEnvelope;
using Mode = SynthFilter::Mode;
using Wave = SynthOscillator::Wave;
using Noise = SynthVoice::Noise;
using Pluck = SynthVoice::Pluck;
using Tone = SynthVoice::Tone;

}  // namespace

// A growl and a rising whoosh lead into a low thud.
AudioClip SynthHazards::EnemyStrike() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.35f);
    SynthRandom random(700);
    SynthVoice::Add(buffer, Tone{.frequency = 110.0f,
                                 .endFrequency = 70.0f,
                                 .wave = Wave::Saw,
                                 .envelope = Envelope::Hit(0.02f, 0.12f, 0.2f),
                                 .gain = 0.5f,
                                 .vibratoHz = 28.0f,
                                 .vibratoDepth = 0.08f,
                                 .filterHz = 700.0f});
    // Half of the 0.12 s is attack, so the noise swells towards the blow while its filter climbs
    // from 500 to 1800 Hz.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.06f, 0.05f, 0.12f),
                          .gain = 0.8f,
                          .filterHz = 500.0f,
                          .filterEndHz = 1800.0f,
                          .filterQ = 1.4f},
                    random);
    // Starts at 0.12, just as the noise ends, and overlaps the saw tone, which runs to 0.2. Move
    // this start together with the noise length, or a gap opens before the impact.
    SynthVoice::Add(buffer, Tone{.start = 0.12f,
                                 .frequency = 140.0f,
                                 .endFrequency = 60.0f,
                                 .envelope = Envelope::Hit(0.001f, 0.06f, 0.2f),
                                 .gain = 0.9f});
    return buffer.Finish("enemyStrike", 0.7f, 0.03f);
}

AudioClip SynthHazards::EnemyShot() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.3f);
    SynthRandom random(701);
    SynthVoice::Add(buffer, Tone{.frequency = 900.0f,
                                 .endFrequency = 260.0f,
                                 .glideTime = 0.12f,
                                 .wave = Wave::Square,
                                 .envelope = Envelope::Hit(0.003f, 0.08f, 0.16f),
                                 .gain = 0.35f,
                                 .filterHz = 1600.0f,
                                 .filterEndHz = 500.0f});
    // At 900 grains per second, the 0.08 s envelope has room for about 72, dense enough to blur
    // into one gritty burst.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.001f, 0.03f, 0.08f),
                          .gain = 0.9f,
                          .filterHz = 2400.0f,
                          .filterQ = 2.0f,
                          .grainsPerSecond = 900.0f},
                    random);
    return buffer.Finish("enemyShot", 0.6f, 0.03f);
}

AudioClip SynthHazards::EnemyDeath() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.6f);
    SynthRandom random(702);
    // Falls three octaves, from 720 to 90 Hz, with a wobble of about four cycles in 0.3 s.
    SynthVoice::Add(buffer, Tone{.frequency = 720.0f,
                                 .endFrequency = 90.0f,
                                 .glideTime = 0.25f,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.002f, 0.18f, 0.3f),
                                 .gain = 0.6f,
                                 .vibratoHz = 14.0f,
                                 .vibratoDepth = 0.05f});
    // Enters at 0.05 and ends at 0.55, outlasting the tone by a quarter second, so the closing
    // low-pass leaves a dull tail.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.05f,
                          .envelope = Envelope::Hit(0.01f, 0.2f, 0.5f),
                          .gain = 0.9f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 1400.0f,
                          .filterEndHz = 200.0f},
                    random);
    return buffer.Finish("enemyDeath", 0.7f, 0.03f);
}

AudioClip SynthHazards::Spike() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.4f);
    SynthRandom random(703);
    // The three pitches are not whole-number multiples of one another, which makes the ring
    // metallic rather than a chord. Their gains add up, 3 x 0.18 = 0.54, so adding a partial calls
    // for a lower gain on each.
    for (const float hz : {2350.0f, 3120.0f, 4410.0f}) {
        SynthVoice::Add(buffer, Tone{.start = 0.01f,
                                     .frequency = hz,
                                     .wave = Wave::Triangle,
                                     .envelope = Envelope::Hit(0.0005f, 0.08f, 0.35f),
                                     .gain = 0.18f});
    }
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.0005f, 0.02f, 0.06f),
                          .gain = 1.0f,
                          .filterMode = Mode::HighPass,
                          .filterHz = 3000.0f},
                    random);
    SynthVoice::Add(buffer, Tone{.frequency = 180.0f,
                                 .endFrequency = 90.0f,
                                 .envelope = Envelope::Hit(0.001f, 0.03f, 0.1f),
                                 .gain = 0.5f});
    return buffer.Finish("spike", 0.6f, 0.03f);
}

AudioClip SynthHazards::Arrow() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.5f);
    SynthRandom random(704);
    // The string rings to 0.45, beyond the airy noise, which stops at 0.33.
    SynthVoice::Add(buffer, Pluck{.frequency = 196.0f, .length = 0.45f, .ringTime = 0.3f, .brightness = 0.7f},
                    random);
    // Reaches full level at 0.08, after 0.05 s of attack, so the pluck is heard first and the
    // falling hiss follows it.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.03f,
                          .envelope = Envelope::Hit(0.05f, 0.15f, 0.3f),
                          .gain = 0.6f,
                          .filterHz = 3800.0f,
                          .filterEndHz = 1200.0f,
                          .filterQ = 1.8f},
                    random);
    return buffer.Finish("arrow", 0.6f, 0.03f);
}

AudioClip SynthHazards::Flame() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.9f);
    SynthRandom random(705);
    // Passes its own release instead of the default 0.01: the fade begins at 0.65, when the level
    // is still about 0.17, and lets the roar die out gently.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.12f, 0.3f, 0.85f, 0.2f),
                          .gain = 1.2f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 350.0f,
                          .filterEndHz = 1400.0f},
                    random);
    // Grains come about 17 ms apart on average and decay with a 4 ms constant, so they mostly
    // stand out as separate crackles.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.05f,
                          .envelope = Envelope::Hit(0.05f, 0.4f, 0.8f),
                          .gain = 0.5f,
                          .filterHz = 2500.0f,
                          .grainsPerSecond = 60.0f,
                          .grainDecay = 0.004f},
                    random);
    return buffer.Finish("flame", 0.55f, 0.03f);
}
