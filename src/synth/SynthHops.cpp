/*
 * Builds each character's hop as a 0.3 second one-shot clip out of short tones and noise bursts.
 * Hop turns the variant into a pitch factor and a seed, and hands one buffer and one random source
 * to the function for that voice, which adds its layers into the buffer. Hop then blends in a
 * little room reverb and names the clip. The noise layers of a voice draw on the same random
 * source, so reordering them changes how the clip sounds.
 */
#include "synth/SynthHops.h"

#include <algorithm>
#include <string>

#include "synth/SynthBuffer.h"
#include "synth/SynthReverb.h"
#include "synth/SynthVoice.h"

namespace {

using Envelope = SynthEnvelope;
using Mode = SynthFilter::Mode;
using Wave = SynthOscillator::Wave;
using Noise = SynthVoice::Noise;
using Tone = SynthVoice::Tone;
using Voice = SynthHops::Voice;

// Hop looks up the stem by the enum's value, so the rows must stay in the order of Voice. Were two
// rows swapped, each of those hops would be named after the other character.
constexpr SynthHops::Named kVoices[] = {
    {Voice::Fox, "hopFox"},       {Voice::Frog, "hopFrog"},   {Voice::Penguin, "hopPenguin"},
    {Voice::Knight, "hopKnight"}, {Voice::Robot, "hopRobot"}, {Voice::Wizard, "hopWizard"},
};

// Each variant is the same hop a little higher or lower.
constexpr float kPitch[SynthHops::kVariants] = {1.0f, 1.07f, 0.94f};

// A tone that sinks to 45% of its starting pitch: 210 Hz falls to 94.5 Hz. The glide and the
// envelope's times scale with decay, so one number makes the thump tighter or heavier.
void AddThump(SynthBuffer& buffer, float start, float hz, float decay, float gain) {
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = hz,
                                 .endFrequency = hz * 0.45f,
                                 .glideTime = decay * 1.5f,
                                 .envelope = Envelope::Hit(0.001f, decay, decay * 5.0f, decay),
                                 .gain = gain});
}

// Two light paws, front then back, and a brush of fur.
void Fox(SynthBuffer& buffer, SynthRandom& random, float pitch) {
    // The second paw lands 55 ms later and softer, 0.4 against 0.55. Comparing floats with == is
    // exact here because at is the listed constant itself, not a computed time.
    for (const float at : {0.0f, 0.055f}) {
        AddThump(buffer, at, 210.0f * pitch, 0.02f, at == 0.0f ? 0.55f : 0.4f);
        SynthVoice::Add(buffer,
                        Noise{.start = at,
                              .envelope = Envelope::Hit(0.002f, 0.02f, 0.09f),
                              .gain = 0.7f,
                              .filterHz = 2400.0f * pitch,
                              .filterQ = 0.9f},
                        random);
    }
}

// A wet plop that bubbles upwards.
void Frog(SynthBuffer& buffer, SynthRandom& random, float pitch) {
    // The rise from 260 to 720 Hz, nearly an octave and a half, makes the bubble.
    SynthVoice::Add(buffer, Tone{.frequency = 260.0f * pitch,
                                 .endFrequency = 720.0f * pitch,
                                 .glideTime = 0.07f,
                                 .envelope = Envelope::Hit(0.002f, 0.05f, 0.16f),
                                 .gain = 0.8f});
    // The splash closes from 1500 to 400 Hz while the tone rises. It ignores pitch, so the
    // variants differ in the bubble and not in the colour of the splash.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.01f,
                          .envelope = Envelope::Hit(0.001f, 0.03f, 0.12f),
                          .gain = 0.6f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 1500.0f,
                          .filterEndHz = 400.0f},
                    random);
}

// Flat feet slapping the stone with a small squeak.
void Penguin(SynthBuffer& buffer, SynthRandom& random, float pitch) {
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.0005f, 0.012f, 0.07f),
                          .gain = 1.3f,
                          .filterHz = 1300.0f * pitch,
                          .filterQ = 1.4f},
                    random);
    AddThump(buffer, 0.0f, 170.0f * pitch, 0.02f, 0.4f);
    // The squeak waits 30 ms so that the slap is heard first.
    SynthVoice::Add(buffer, Tone{.start = 0.03f,
                                 .frequency = 1500.0f * pitch,
                                 .endFrequency = 1150.0f * pitch,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.004f, 0.03f, 0.09f),
                                 .gain = 0.25f});
}

// Armour landing: a heavy boot and the ring of plates.
void Knight(SynthBuffer& buffer, SynthRandom& random, float pitch) {
    AddThump(buffer, 0.0f, 120.0f * pitch, 0.04f, 0.9f);
    constexpr float kPlatesHz[] = {540.0f, 1270.0f, 1930.0f, 2810.0f};
    // The partials are not whole multiples of one another, which is what makes them ring like
    // metal. Higher ones die sooner: the decay is about 0.085 s at 540 Hz but 0.032 s at 2810 Hz.
    // It is worked out from the unpitched hz, so every variant rings equally long.
    for (const float hz : kPlatesHz) {
        SynthVoice::Add(buffer, Tone{.start = 0.004f,
                                     .frequency = hz * pitch,
                                     .envelope = Envelope::Hit(0.0005f, 0.05f * 700.0f / hz + 0.02f, 0.28f),
                                     .gain = 0.22f});
    }
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.0005f, 0.015f, 0.08f),
                          .gain = 0.6f,
                          .filterMode = Mode::HighPass,
                          .filterHz = 3000.0f},
                    random);
}

// A servo whirr and a short bleep.
void Robot(SynthBuffer& buffer, SynthRandom&, float pitch) {
    // This voice is made of tones alone. It takes the random source only to share the others'
    // signature, and its seed has no effect.
    SynthVoice::Add(buffer, Tone{.frequency = 180.0f * pitch,
                                 .endFrequency = 320.0f * pitch,
                                 .wave = Wave::Saw,
                                 .envelope = Envelope::Hit(0.01f, 0.05f, 0.12f),
                                 .gain = 0.3f,
                                 .filterHz = 1200.0f});
    SynthVoice::Add(buffer, Tone{.start = 0.06f,
                                 .frequency = 990.0f * pitch,
                                 .endFrequency = 740.0f * pitch,
                                 .glideTime = 0.04f,
                                 .wave = Wave::Square,
                                 .envelope = Envelope::Hit(0.002f, 0.04f, 0.09f),
                                 .gain = 0.22f,
                                 .filterHz = 3500.0f});
    AddThump(buffer, 0.0f, 150.0f * pitch, 0.025f, 0.45f);
}

// A quick upward sparkle of chimes over a soft landing.
void Wizard(SynthBuffer& buffer, SynthRandom& random, float pitch) {
    constexpr float kNotesHz[] = {1318.5f, 1568.0f, 1975.5f, 2637.0f};  // E6 G6 B6 E7
    // The chimes start 25 ms apart, the last at 0.075 s. With an envelope of 0.22 s it ends at
    // 0.295 s, just inside the 0.3 s buffer. A fifth note at this spacing would run past the end.
    for (int i = 0; i < 4; ++i) {
        SynthVoice::Add(buffer, Tone{.start = 0.025f * static_cast<float>(i),
                                     .frequency = kNotesHz[i] * pitch,
                                     .envelope = Envelope::Hit(0.002f, 0.06f, 0.22f),
                                     .gain = 0.22f});
    }
    AddThump(buffer, 0.0f, 160.0f * pitch, 0.02f, 0.35f);
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.02f, 0.04f, 0.14f),
                          .gain = 0.25f,
                          .filterHz = 5000.0f,
                          .filterQ = 0.7f},
                    random);
}

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const SynthHops::Named> SynthHops::Voices() {
    return kVoices;
}

// The variant counts from 0, though clip names count from 1. Values out of range are clamped, so 7
// gives the same clip as 2, with a name ending in 3.
AudioClip SynthHops::Hop(Voice voice, int variant) {
    variant = std::clamp(variant, 0, kVariants - 1);
    const float pitch = kPitch[variant];
    const int index = static_cast<int>(voice);
    SynthBuffer buffer = SynthBuffer::OneShot(0.3f);
    // Knight, at index 3, with variant 1 gets seed 1231. Steps of ten keep the seeds distinct as
    // long as there are no more than ten variants.
    SynthRandom random(1200 + index * 10 + variant);
    switch (voice) {
        case Voice::Fox:
            Fox(buffer, random, pitch);
            break;
        case Voice::Frog:
            Frog(buffer, random, pitch);
            break;
        case Voice::Penguin:
            Penguin(buffer, random, pitch);
            break;
        case Voice::Knight:
            Knight(buffer, random, pitch);
            break;
        case Voice::Robot:
            Robot(buffer, random, pitch);
            break;
        case Voice::Wizard:
            Wizard(buffer, random, pitch);
            break;
    }
    SynthReverb room(0.4f, 0.4f, buffer.sampleRate());
    // The dry sample stays at full level and the room is added at 8%. The reverb carries its state
    // from sample to sample, so each clip needs a new one.
    buffer.Apply([&](float sample) { return sample + 0.08f * room.Process(sample); });
    return buffer.Finish(kVoices[index].stem + std::to_string(variant + 1), 0.55f, 0.03f);
}
