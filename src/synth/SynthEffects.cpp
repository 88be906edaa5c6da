/*
 * Builds the game's sound effects in code: each effect opens a SynthBuffer, lays tones, noise or
 * plucks into it at chosen times and returns an AudioClip. One-shots end in Finish, which scales
 * the whole clip to a given peak, so the gains in here set the balance between layers and not the
 * final loudness. Some pass through AddRoom before that, after all voices are in, so that the
 * layers share one space and the tail is faded with them. The fog rumble is a loop and calls the
 * finishing steps itself. Effects with variants clamp the number before they use it.
 */
#include "synth/SynthEffects.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "synth/SynthBuffer.h"
#include "synth/SynthReverb.h"
#include "synth/SynthVoice.h"

namespace {

using Envelope = SynthEnvelope;
using Mode = SynthFilter::Mode;
using Wave = SynthOscillator::Wave;
using Noise = SynthVoice::Noise;
using Pluck = SynthVoice::Pluck;
using Tone = SynthVoice::Tone;

// Adds the reverb on top of the dry sample, in place. The buffer doesn't grow, so a tail still
// ringing at its end is cut there; a clip that needs a longer tail needs a longer buffer.
void AddRoom(SynthBuffer& buffer, float wet, float roomSize, float damping) {
    SynthReverb room(roomSize, damping, buffer.sampleRate());
    buffer.Apply([&](float sample) { return sample + wet * room.Process(sample); });
}

// Variants count from 0 in code and from 1 in clip names: variant 0 of "walk" is named "walk1".
std::string Numbered(const char* stem, int variant) {
    return stem + std::to_string(variant + 1);
}

// The resonances of a throat that make a buzz sound like a vowel.
struct Vowel {
    // Paired by index with formantGain: entry i sets the band and the level of the same copy of
    // the source.
    float formantHz[3];
    float formantGain[3];
};

// A voice: one buzzing source shaped by the vowel's resonances. Each resonance is its own copy of
// the source through a band-pass; the copies start in phase, so together they are one voice.
void AddVoiced(SynthBuffer& buffer, float start, float fromHz, float toHz, const SynthEnvelope& envelope,
               const Vowel& vowel, float gain) {
    // For the first grunt, called with a gain of 2, the three copies get gains of 2.0, 1.0 and
    // 0.3, so the lowest resonance carries most of the voice.
    for (int i = 0; i < 3; ++i) {
        SynthVoice::Add(buffer, Tone{.start = start,
                                     .frequency = fromHz,
                                     .endFrequency = toHz,
                                     .wave = Wave::Saw,
                                     .envelope = envelope,
                                     .gain = gain * vowel.formantGain[i],
                                     .filterMode = Mode::BandPass,
                                     .filterHz = vowel.formantHz[i],
                                     .filterQ = 5.0f});
    }
}

// A low thud with a quick downward pitch: the weight of a blow or a step.
void AddThump(SynthBuffer& buffer, float start, float fromHz, float toHz, float decay, float gain) {
    // All times follow from decay. A footfall's 0.03 s gives a glide of 0.045 s and a length of
    // 0.15 s, so the pitch drop belongs to the first third of the sound.
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = fromHz,
                                 .endFrequency = toHz,
                                 .glideTime = decay * 1.5f,
                                 .envelope = Envelope::Hit(0.001f, decay, decay * 5.0f, decay),
                                 .gain = gain});
}

struct WalkStyle {
    // Where the thump starts; AddFootfall lets it fall to 45% of this, so 150 Hz ends at 67.5 Hz.
    float thumpHz;
    float tockHz;
    float tockGain;
    float grassHz;
    float grassGain;
    // A second, lighter footfall after this many seconds (0: none): heel, then toe.
    float toeDelay;
};

// One row for each variant, picked by the clamped number. A row too many doesn't compile, but a
// row too few does and leaves a style of zeros, so the table and kWalkVariants must change
// together.
constexpr WalkStyle kWalkStyles[SynthEffects::kWalkVariants] = {
    {150.0f, 520.0f, 0.30f, 3200.0f, 1.05f, 0.0f},   // grass
    {165.0f, 760.0f, 0.60f, 2600.0f, 0.45f, 0.0f},   // stone
    {135.0f, 440.0f, 0.27f, 3600.0f, 0.84f, 0.03f},  // soft heel and toe
};

// Lays one foot contact in four layers: thump, dull low-passed noise, a short pitched tock and a
// grainy rustle. Weight multiplies the gain of every layer, so a lighter step keeps the same
// balance between them.
void AddFootfall(SynthBuffer& buffer, SynthRandom& random, const WalkStyle& style, float start,
                 float weight) {
    AddThump(buffer, start, style.thumpHz, style.thumpHz * 0.45f, 0.03f, 0.6f * weight);
    SynthVoice::Add(buffer,
                    Noise{.start = start,
                          .envelope = Envelope::Hit(0.001f, 0.025f, 0.12f),
                          .gain = 1.4f * weight,
                          .filterMode = Mode::LowPass,
                          .filterHz = 900.0f,
                          .filterEndHz = 350.0f},
                    random);
    // The tock and the rustle start 2 ms and 4 ms after the thump, close enough to be heard as one
    // step.
    SynthVoice::Add(buffer, Tone{.start = start + 0.002f,
                                 .frequency = style.tockHz,
                                 .endFrequency = style.tockHz * 0.8f,
                                 .envelope = Envelope::Hit(0.0005f, 0.012f, 0.06f),
                                 .gain = style.tockGain * weight});
    // At 700 grains a second the mean spacing is about 1.4 ms, shorter than the 2 ms grain decay,
    // so the grains run together into a rustle rather than separate clicks.
    SynthVoice::Add(buffer,
                    Noise{.start = start + 0.004f,
                          .envelope = Envelope::Hit(0.003f, 0.04f, 0.15f),
                          .gain = style.grassGain * weight,
                          .filterHz = style.grassHz,
                          .filterQ = 0.8f,
                          .grainsPerSecond = 700.0f,
                          .grainDecay = 0.002f},
                    random);
}

struct StrikeStyle {
    float sweepFromHz;
    float sweepToHz;
    // Sets the shape of the swoosh, not its exact end: Attack lets the envelope run 0.05 s longer
    // than this.
    float swooshLength;
    // Seconds from the start of the clip; the thump, the body and the crack all begin here.
    float impactAt;
    float thumpHz;
    float bodyHz;
    float crackHz;
};

// Sized like the walk table: a new attack needs both a larger kAttackVariants and a row here.
constexpr StrikeStyle kStrikeStyles[SynthEffects::kAttackVariants] = {
    {450.0f, 2600.0f, 0.16f, 0.11f, 170.0f, 320.0f, 2500.0f},   // a broad swing, a solid hit
    {700.0f, 3800.0f, 0.12f, 0.085f, 125.0f, 260.0f, 1800.0f},  // a quick slash, a heavy hit
};

struct HurtStyle {
    float pitchFromHz;
    float pitchToHz;
    // Has to fit GruntHurt's 0.34 s clip. The longest voice starts at 0.01 s and lasts 0.28 s,
    // which leaves room even with a further 0.04 s for its release.
    float voiceLength;
    Vowel vowel;
    float crunchHz;
    float thumpHz;
};

// The first hurt sounds are grunts; the last is a crunchy blow.
constexpr HurtStyle kGrunts[] = {
    {155.0f, 105.0f, 0.28f, {{650.0f, 1080.0f, 2500.0f}, {1.0f, 0.5f, 0.15f}}, 1400.0f, 130.0f},  // "uh"
    {210.0f, 140.0f, 0.22f, {{450.0f, 850.0f, 2300.0f}, {1.0f, 0.45f, 0.12f}}, 2200.0f, 150.0f},  // "oof"
};

// Builds a grunt from a thump and a burst of crunch at time 0, with the voice 10 ms behind, so the
// blow is heard before the reaction to it.
AudioClip GruntHurt(int variant, const HurtStyle& style) {
    SynthBuffer buffer = SynthBuffer::OneShot(0.34f);
    // The variant is part of the seed, so the grunts differ in their noise as well as in their
    // style.
    SynthRandom random(300 + variant);
    AddThump(buffer, 0.0f, style.thumpHz, style.thumpHz * 0.42f, 0.04f, 0.45f);
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.001f, 0.03f, 0.1f),
                          .gain = 0.9f,
                          .filterHz = style.crunchHz,
                          .filterQ = 0.8f,
                          .grainsPerSecond = 1500.0f},
                    random);
    // The decay is 32% of the voice's length: about 0.09 s for the 0.28 s grunt and 0.07 s for the
    // 0.22 s one. A longer voice therefore also fades more slowly.
    AddVoiced(buffer, 0.01f, style.pitchFromHz, style.pitchToHz,
              Envelope::Hit(0.012f, style.voiceLength * 0.32f, style.voiceLength, 0.04f), style.vowel, 2.0f);
    return buffer.Finish(Numbered("hurt", variant), 0.8f, 0.03f);
}

// Continues the numbering and the seeds of the grunts, so the third hurt sound is "hurt3" with
// seed 302.
AudioClip CrunchyHurt(int variant) {
    SynthBuffer buffer = SynthBuffer::OneShot(0.32f);
    SynthRandom random(300 + variant);
    AddThump(buffer, 0.0f, 110.0f, 45.0f, 0.07f, 0.6f);
    // The noise leads here: its gain is 1.8 against 0.8 for the voice, while GruntHurt has 0.9
    // against 2.0. Its filter closes from 5000 to 700 Hz, so the crunch starts bright and ends
    // dull.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.001f, 0.06f, 0.22f),
                          .gain = 1.8f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 5000.0f,
                          .filterEndHz = 700.0f,
                          .filterQ = 0.8f,
                          .grainsPerSecond = 2500.0f,
                          .grainDecay = 0.004f},
                    random);
    SynthVoice::Add(buffer, Tone{.frequency = 900.0f,
                                 .endFrequency = 400.0f,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.0005f, 0.01f, 0.05f),
                                 .gain = 0.3f});
    AddVoiced(buffer, 0.015f, 175.0f, 120.0f, Envelope::Hit(0.01f, 0.06f, 0.2f, 0.04f),
              Vowel{{600.0f, 1000.0f, 2400.0f}, {1.0f, 0.4f, 0.1f}}, 0.8f);
    return buffer.Finish(Numbered("hurt", variant), 0.8f, 0.03f);
}

struct CoinStyle {
    float notesHz[3];
    // How many entries of notesHz are played. The zeros that pad a two-note coin must stay outside
    // this count.
    int noteCount;
    float spacing;
};

constexpr CoinStyle kCoinStyles[SynthEffects::kCoinVariants] = {
    {{987.77f, 1318.51f, 0.0f}, 2, 0.075f},     // B5, E6
    {{1046.50f, 1567.98f, 0.0f}, 2, 0.065f},    // C6, G6
    {{880.00f, 1318.51f, 1760.00f}, 3, 0.05f},  // A5, E6, A6
};

// A small bell: a sine with an octave above it and a short inharmonic glint on the strike.
void AddChime(SynthBuffer& buffer, float start, float frequency, float decay, float gain) {
    // Keeps a long ring inside the clip. A coin's last note has a decay of 0.12 s, which would
    // give 0.6 s; capped at 0.45 s, the last note of the three-note coin starts at 0.1 s and ends
    // just at the clip's 0.55 s.
    const float length = std::min(decay * 5.0f, 0.45f);
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = frequency,
                                 .envelope = Envelope::Hit(0.001f, decay, length, 0.05f),
                                 .gain = gain});
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = frequency * 2.0f,
                                 .envelope = Envelope::Hit(0.001f, decay * 0.6f, length, 0.05f),
                                 .gain = gain * 0.3f});
    // A ratio of 4.16 is no whole multiple of the note, so this partial sounds metallic instead of
    // blending in. At 0.08 s it is over long before a coin's last note stops ringing.
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = frequency * 4.16f,
                                 .envelope = Envelope::Hit(0.0005f, 0.012f, 0.08f),
                                 .gain = gain * 0.12f});
}

// Half a loop of the rumble. Every pitch in it makes whole cycles in this time, so a layer that
// starts half way through and wraps round the seam meets itself in phase.
constexpr float kRumbleHalf = 2.0f;

// One layer of the rumble, fading in over half the loop and out over the other half; a second
// copy half a loop later fades out exactly as the first fades in, so together they hold steady.
void AddRumbleLayer(SynthBuffer& buffer, SynthRandom& random, float start) {
    // Rise and fall together take up the whole 4 s length, so the level has no flat part. A
    // plateau would break the even sum with the other copy.
    const SynthEnvelope swell = Envelope::Held(kRumbleHalf, kRumbleHalf, 2.0f * kRumbleHalf);
    // Two sines half a hertz apart beat once every two seconds: the slow throb.
    SynthVoice::Add(buffer, Tone{.start = start, .frequency = 41.0f, .envelope = swell, .gain = 0.8f});
    // A pitch must be a multiple of 0.5 Hz to make whole cycles in 2 s: 41 Hz makes 82, 41.5 Hz
    // makes 83 and 82.5 Hz makes 165. At 41.25 Hz it would be 82.5 cycles, and the two copies
    // would meet in opposite phase and cancel.
    SynthVoice::Add(buffer, Tone{.start = start, .frequency = 41.5f, .envelope = swell, .gain = 0.6f});
    // An octave above, so small speakers carry it too.
    SynthVoice::Add(buffer, Tone{.start = start,
                                 .frequency = 82.5f,
                                 .wave = Wave::Triangle,
                                 .envelope = swell,
                                 .gain = 0.35f,
                                 .filterHz = 220.0f});
    // Noise has no phase to line up, so this layer is free of the whole-cycle rule.
    SynthVoice::Add(buffer,
                    Noise{.start = start,
                          .envelope = swell,
                          .gain = 1.2f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 160.0f,
                          .filterQ = 0.9f},
                    random);
}

constexpr float kArpeggioHz[] = {392.00f, 523.25f, 659.26f, 783.99f};       // G4 C5 E5 G5
// Repeats the upper three notes of the arpeggio and adds the C above them, so the run appears to
// arrive in the chord.
constexpr float kFanfareChordHz[] = {523.25f, 659.26f, 783.99f, 1046.50f};  // C5 E5 G5 C6

}  // namespace

AudioClip SynthEffects::Walk(int variant) {
    // Clamped before the table, the seed and the name use it: a negative number gives the first
    // variant and one too large gives the last, with a matching clip name.
    variant = std::clamp(variant, 0, kWalkVariants - 1);
    const WalkStyle& style = kWalkStyles[variant];
    SynthBuffer buffer = SynthBuffer::OneShot(0.2f);
    SynthRandom random(100 + variant);
    AddFootfall(buffer, random, style, 0.0f, 1.0f);
    // Only a style with a toe delay gets a second contact. For the third it comes at 0.03 s with
    // half the weight, and its 0.15 s thump ends at 0.18 s, inside the 0.2 s clip.
    if (style.toeDelay > 0.0f) AddFootfall(buffer, random, style, style.toeDelay, 0.5f);
    return buffer.Finish(Numbered("walk", variant), 0.55f, 0.03f);
}

AudioClip SynthEffects::Attack(int variant) {
    variant = std::clamp(variant, 0, kAttackVariants - 1);
    const StrikeStyle& style = kStrikeStyles[variant];
    SynthBuffer buffer = SynthBuffer::OneShot(0.42f);
    SynthRandom random(200 + variant);
    // The rise takes 60% of the swoosh, so it peaks just before the blow lands: 0.096 s against
    // 0.11 s for the broad swing, 0.072 s against 0.085 s for the slash.
    const SynthEnvelope swoosh = Envelope::Hit(style.swooshLength * 0.6f, style.swooshLength * 0.25f,
                                               style.swooshLength + 0.05f, 0.03f);
    SynthVoice::Add(buffer,
                    Noise{.envelope = swoosh,
                          .gain = 1.1f,
                          .filterHz = style.sweepFromHz,
                          .filterEndHz = style.sweepToHz,
                          .filterQ = 1.2f},
                    random);
    // A quiet layer of high noise under the same envelope adds air without a sweep of its own.
    SynthVoice::Add(
        buffer, Noise{.envelope = swoosh, .gain = 0.15f, .filterMode = Mode::HighPass, .filterHz = 5000.0f},
        random);
    // With a decay of 0.06 s the thump lasts 0.3 s, so the later impact, at 0.11 s, ends at 0.41 s
    // in a clip of 0.42 s. A later impact needs a longer buffer.
    AddThump(buffer, style.impactAt, style.thumpHz, style.thumpHz * 0.4f, 0.06f, 1.0f);
    SynthVoice::Add(buffer, Tone{.start = style.impactAt,
                                 .frequency = style.bodyHz,
                                 .endFrequency = style.bodyHz * 0.6f,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.001f, 0.035f, 0.15f),
                                 .gain = 0.45f});
    SynthVoice::Add(buffer,
                    Noise{.start = style.impactAt,
                          .envelope = Envelope::Hit(0.0005f, 0.018f, 0.1f),
                          .gain = 0.9f,
                          .filterMode = Mode::LowPass,
                          .filterHz = style.crackHz,
                          .filterEndHz = style.crackHz * 0.4f,
                          .filterQ = 0.9f},
                    random);
    AddRoom(buffer, 0.08f, 0.4f, 0.4f);
    return buffer.Finish(Numbered("attack", variant), 0.85f, 0.04f);
}

AudioClip SynthEffects::Hurt(int variant) {
    variant = std::clamp(variant, 0, kHurtVariants - 1);
    // Ties the table to the count: the grunts plus one crunchy blow. Adding a grunt without
    // raising kHurtVariants stops the build.
    static_assert(std::size(kGrunts) + 1 == kHurtVariants);
    return variant < static_cast<int>(std::size(kGrunts)) ? GruntHurt(variant, kGrunts[variant])
                                                          : CrunchyHurt(variant);
}

AudioClip SynthEffects::Coin(int variant) {
    variant = std::clamp(variant, 0, kCoinVariants - 1);
    const CoinStyle& style = kCoinStyles[variant];
    SynthBuffer buffer = SynthBuffer::OneShot(0.55f);
    for (int i = 0; i < style.noteCount; ++i) {
        // The last note rings more than twice as long as the others and at full gain, so the ear
        // settles on it. The earlier ones last 0.25 s, well past the next note's start, and so
        // overlap it.
        const bool last = i == style.noteCount - 1;
        AddChime(buffer, i * style.spacing, style.notesHz[i], last ? 0.12f : 0.05f, last ? 1.0f : 0.8f);
    }
    AddRoom(buffer, 0.1f, 0.5f, 0.3f);
    return buffer.Finish(Numbered("coin", variant), 0.7f, 0.06f);
}

AudioClip SynthEffects::Eat() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.5f);
    SynthRandom random(500);
    constexpr float kBiteAt[] = {0.0f, 0.15f, 0.3f};
    constexpr float kBiteWeight[] = {1.0f, 0.85f, 0.7f};
    for (int bite = 0; bite < 3; ++bite) {
        // The jitter goes 10 ms either way and the added 0.01 makes up for it, so no bite starts
        // before the clip. The first falls between 0 and 0.02 s, the last between 0.3 and 0.32 s.
        const float start = kBiteAt[bite] + random.Range(-0.01f, 0.01f) + 0.01f;
        const float weight = kBiteWeight[bite];
        // The start and the filter frequency come from the same generator that the noise is given,
        // so adding or moving a draw can change the sound of the bites after it.
        SynthVoice::Add(buffer,
                        Noise{.start = start,
                              .envelope = Envelope::Hit(0.003f, 0.045f, 0.13f),
                              .gain = 1.6f * weight,
                              .filterHz = random.Range(1500.0f, 2200.0f),
                              .filterQ = 0.9f,
                              .grainsPerSecond = 600.0f,
                              .grainDecay = 0.0025f},
                        random);
        // Half as many grains as the layer above, about 3.3 ms apart with a decay of 1.5 ms, so
        // they stay separate and crackle.
        SynthVoice::Add(buffer,
                        Noise{.start = start,
                              .envelope = Envelope::Hit(0.002f, 0.03f, 0.1f),
                              .gain = 0.5f * weight,
                              .filterMode = Mode::HighPass,
                              .filterHz = 4000.0f,
                              .grainsPerSecond = 300.0f,
                              .grainDecay = 0.0015f},
                        random);
        SynthVoice::Add(buffer,
                        Noise{.start = start,
                              .envelope = Envelope::Hit(0.01f, 0.04f, 0.12f),
                              .gain = 0.5f * weight,
                              .filterMode = Mode::LowPass,
                              .filterHz = 700.0f,
                              .filterQ = 1.5f},
                        random);
        // Lasts five times its decay, 0.175 s, so the latest possible bite ends at 0.495 s, just
        // inside the 0.5 s clip.
        AddThump(buffer, start, 120.0f, 70.0f, 0.035f, 0.5f * weight);
    }
    return buffer.Finish("eat", 0.7f, 0.04f);
}

AudioClip SynthEffects::LevelUp() {
    SynthBuffer buffer = SynthBuffer::OneShot(1.7f);
    constexpr float kStep = 0.075f;
    // Notes start every 0.075 s but last 0.5 s, so all four still sound when the chord comes in.
    // Each is a square and a triangle at the same pitch, for edge and for body.
    for (int i = 0; i < 4; ++i) {
        const SynthEnvelope note = Envelope::Hit(0.003f, 0.18f, 0.5f, 0.05f);
        SynthVoice::Add(buffer, Tone{.start = i * kStep,
                                     .frequency = kArpeggioHz[i],
                                     .wave = Wave::Square,
                                     .envelope = note,
                                     .gain = 0.3f,
                                     .filterHz = 3000.0f});
        SynthVoice::Add(buffer, Tone{.start = i * kStep,
                                     .frequency = kArpeggioHz[i],
                                     .wave = Wave::Triangle,
                                     .envelope = note,
                                     .gain = 0.4f});
    }
    // One step after the last note, at 0.3 s, so the chord falls on the beat of the run. Its 1.3 s
    // then end at 1.6 s, which leaves 0.1 s of the clip for the room.
    const float chordAt = 4 * kStep;
    for (const float frequency : kFanfareChordHz) {
        SynthVoice::Add(buffer, Tone{.start = chordAt,
                                     .frequency = frequency,
                                     .wave = Wave::Saw,
                                     .envelope = Envelope::Held(0.02f, 0.7f, 1.3f),
                                     .gain = 0.22f,
                                     .detuneCents = 8.0f,
                                     .vibratoHz = 5.5f,
                                     .vibratoDepth = 0.003f,
                                     .filterHz = 2500.0f,
                                     .filterEndHz = 1200.0f});
    }
    SynthVoice::Add(buffer, Tone{.start = chordAt,
                                 .frequency = 130.81f,  // C3 under the chord
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Held(0.02f, 0.8f, 1.3f),
                                 .gain = 0.2f});
    // The two chimes sit an octave above the chord's G5 and C6, so they brighten it without adding
    // a new note.
    AddChime(buffer, chordAt, 1567.98f, 0.08f, 0.25f);
    AddChime(buffer, chordAt + 0.07f, 2093.00f, 0.1f, 0.2f);
    AddRoom(buffer, 0.2f, 0.6f, 0.35f);
    return buffer.Finish("levelup", 0.75f, 0.12f);
}

AudioClip SynthEffects::HitBush() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.45f);
    SynthRandom random(700);
    // The main rustle: dense grains whose filter sinks from 3200 to 2200 Hz, with a sparser and
    // lower layer below it for the branches.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.008f, 0.1f, 0.38f, 0.05f),
                          .gain = 2.0f,
                          .filterHz = 3200.0f,
                          .filterEndHz = 2200.0f,
                          .filterQ = 0.7f,
                          .grainsPerSecond = 1200.0f,
                          .grainDecay = 0.002f},
                    random);
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.005f, 0.07f, 0.3f),
                          .gain = 1.0f,
                          .filterHz = 1100.0f,
                          .filterQ = 0.9f,
                          .grainsPerSecond = 400.0f},
                    random);
    // A second rustle at 0.09 s, while the first is still dying away, keeps the hit from sounding
    // like a single burst.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.09f,
                          .envelope = Envelope::Hit(0.01f, 0.07f, 0.25f),
                          .gain = 1.0f,
                          .filterHz = 2800.0f,
                          .grainsPerSecond = 900.0f,
                          .grainDecay = 0.002f},
                    random);
    AddThump(buffer, 0.0f, 210.0f, 95.0f, 0.03f, 0.6f);
    // A very short high-passed tick 5 ms in marks the moment of contact, which the softer rise of
    // the rustle would blur.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.005f,
                          .envelope = Envelope::Hit(0.0003f, 0.006f, 0.03f, 0.005f),
                          .gain = 0.5f,
                          .filterMode = Mode::HighPass,
                          .filterHz = 2500.0f},
                    random);
    return buffer.Finish("hitBush", 0.65f, 0.05f);
}

AudioClip SynthEffects::Death() {
    SynthBuffer buffer = SynthBuffer::OneShot(2.6f);
    SynthRandom random(800);
    constexpr float kChordHz[] = {110.00f, 220.00f, 261.63f, 329.63f};  // A2, A minor above it
    for (const float frequency : kChordHz) {
        // Every note falls by the same ratio, an octave over 1.6 s (110 to 55 Hz), so the chord
        // keeps its intervals as it sinks. The filter closes from 2200 to 260 Hz, so it darkens
        // too. Only the 110 Hz root is below the 200 Hz test and gets the larger gain.
        SynthVoice::Add(buffer, Tone{.frequency = frequency,
                                     .endFrequency = frequency * 0.5f,
                                     .glideTime = 1.6f,
                                     .wave = Wave::Saw,
                                     .envelope = Envelope::Held(0.01f, 0.9f, 2.1f),
                                     .gain = frequency < 200.0f ? 0.4f : 0.3f,
                                     .detuneCents = 12.0f,
                                     .filterHz = 2200.0f,
                                     .filterEndHz = 260.0f,
                                     .filterQ = 1.0f});
    }
    // A semitone above the root: the unease in the chord.
    SynthVoice::Add(buffer, Tone{.frequency = 233.08f,
                                 .endFrequency = 116.54f,
                                 .glideTime = 1.6f,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.01f, 0.5f, 1.5f, 0.3f),
                                 .gain = 0.15f});
    // Falls much faster than the chord, in 0.5 s, and so gives the opening a heavy drop of its
    // own.
    SynthVoice::Add(buffer, Tone{.frequency = 85.0f,
                                 .endFrequency = 32.0f,
                                 .glideTime = 0.5f,
                                 .envelope = Envelope::Hit(0.002f, 0.35f, 1.2f, 0.2f),
                                 .gain = 0.9f});
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.001f, 0.15f, 0.6f, 0.1f),
                          .gain = 0.5f,
                          .filterMode = Mode::LowPass,
                          .filterHz = 900.0f,
                          .filterEndHz = 200.0f},
                    random);
    // The chord stops at 2.1 s, so the reverb has the last 0.5 s of the clip to ring, and the 0.3
    // s fade then closes it.
    AddRoom(buffer, 0.25f, 0.75f, 0.5f);
    return buffer.Finish("death", 0.85f, 0.3f);
}

AudioClip SynthEffects::Ketupat() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.7f);
    SynthRandom random(900);
    constexpr float kNotesHz[] = {783.99f, 1174.66f, 1567.98f};  // G5 D6 G6
    constexpr float kGains[] = {0.9f, 0.8f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        const float start = 0.07f * i;
        SynthVoice::Add(buffer,
                        Pluck{.start = start,
                              .frequency = kNotesHz[i],
                              .length = 0.65f - start,
                              .ringTime = 0.45f,
                              .brightness = 0.55f,
                              .gain = kGains[i]},
                        random);
    }
    // A quiet tick with the first pluck gives it a harder start; the short noise below adds to the
    // same moment.
    SynthVoice::Add(buffer, Tone{.frequency = 1700.0f,
                                 .endFrequency = 1400.0f,
                                 .envelope = Envelope::Hit(0.0005f, 0.008f, 0.04f),
                                 .gain = 0.15f});
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.0005f, 0.006f, 0.03f, 0.005f),
                          .gain = 0.15f,
                          .filterHz = 2500.0f,
                          .filterQ = 2.0f},
                    random);
    AddRoom(buffer, 0.1f, 0.5f, 0.3f);
    return buffer.Finish("ketupat", 0.7f, 0.05f);
}

AudioClip SynthEffects::Full() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.3f);
    constexpr float kNotesHz[] = {523.25f, 392.0f};  // C5 G4
    // Two notes, the second lower, each sagging by 6%: 523 Hz ends near 492 Hz and 392 Hz near 368
    // Hz. A note lasts 0.11 s and the next starts at 0.12 s, so they stay apart.
    for (int i = 0; i < 2; ++i) {
        SynthVoice::Add(buffer, Tone{.start = 0.12f * i,
                                     .frequency = kNotesHz[i],
                                     .endFrequency = kNotesHz[i] * 0.94f,
                                     .wave = Wave::Triangle,
                                     .envelope = Envelope::Hit(0.004f, 0.05f, 0.11f, 0.02f),
                                     .gain = 1.0f,
                                     .filterHz = 1800.0f});
    }
    return buffer.Finish("full", 0.45f, 0.02f);
}

AudioClip SynthEffects::Button() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.07f);
    SynthRandom random(1000);
    // The click's body lasts 0.06 s, and the 10 ms fade-out covers only the rest of the 0.07 s
    // clip.
    SynthVoice::Add(buffer, Tone{.frequency = 1400.0f,
                                 .endFrequency = 1000.0f,
                                 .glideTime = 0.02f,
                                 .envelope = Envelope::Hit(0.0005f, 0.012f, 0.06f),
                                 .gain = 1.0f});
    SynthVoice::Add(buffer, Tone{.frequency = 2800.0f,
                                 .wave = Wave::Triangle,
                                 .envelope = Envelope::Hit(0.0003f, 0.004f, 0.02f, 0.005f),
                                 .gain = 0.25f});
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.0002f, 0.002f, 0.01f, 0.003f),
                          .gain = 0.2f,
                          .filterMode = Mode::HighPass,
                          .filterHz = 5000.0f},
                    random);
    return buffer.Finish("button", 0.5f, 0.01f);
}

AudioClip SynthEffects::CardFlip() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.16f);
    SynthRandom random(1100);
    // The card's edge brushing the table, rising as it turns.
    SynthVoice::Add(buffer,
                    Noise{.envelope = Envelope::Hit(0.01f, 0.035f, 0.09f),
                          .gain = 0.9f,
                          .filterHz = 1800.0f,
                          .filterEndHz = 4200.0f,
                          .filterQ = 1.2f},
                    random);
    // The snap as it lands face up.
    SynthVoice::Add(buffer,
                    Noise{.start = 0.05f,
                          .envelope = Envelope::Hit(0.0005f, 0.008f, 0.04f, 0.005f),
                          .gain = 1.2f,
                          .filterMode = Mode::HighPass,
                          .filterHz = 2500.0f},
                    random);
    // Shares its 0.05 s start with the snap above; the two must move together to be heard as one
    // landing.
    SynthVoice::Add(buffer, Tone{.start = 0.05f,
                                 .frequency = 900.0f,
                                 .endFrequency = 600.0f,
                                 .glideTime = 0.02f,
                                 .envelope = Envelope::Hit(0.0005f, 0.01f, 0.04f),
                                 .gain = 0.3f});
    return buffer.Finish("cardFlip", 0.55f, 0.01f);
}

AudioClip SynthEffects::CardShuffle() {
    SynthBuffer buffer = SynthBuffer::OneShot(0.4f);
    SynthRandom random(1200);
    // Card after card slipping off the thumb, quick and a little uneven.
    for (int card = 0; card < 9; ++card) {
        // The jitter is below the 0.03 s step, so the cards keep their order. The ninth starts by
        // 0.252 s and its 0.05 s end near 0.3 s, which leaves the room 0.1 s of the clip.
        const float start = 0.03f * static_cast<float>(card) + random.Range(0.0f, 0.012f);
        SynthVoice::Add(buffer,
                        Noise{.start = start,
                              .envelope = Envelope::Hit(0.002f, 0.012f, 0.05f, 0.008f),
                              .gain = random.Range(0.6f, 1.0f),
                              .filterHz = random.Range(2600.0f, 3800.0f),
                              .filterQ = 1.5f},
                        random);
    }
    AddRoom(buffer, 0.08f, 0.3f, 0.5f);
    return buffer.Finish("cardShuffle", 0.5f, 0.03f);
}

AudioClip SynthEffects::FogRumble() {
    SynthBuffer buffer(2.0f * kRumbleHalf, SynthBuffer::kSampleRate, SynthBuffer::Kind::Loop);
    SynthRandom random(1300);
    AddRumbleLayer(buffer, random, 0.0f);
    // Starts at 2 s and lasts 4 s in a 4 s loop, so its second half wraps round to the first 2 s
    // and falls there while the first layer rises.
    AddRumbleLayer(buffer, random, kRumbleHalf);
    // Finish isn't used here because its edge fades would put a dip into every pass of the loop.
    buffer.RemoveDc();
    // A steady low sound is loud for its peak: this keeps it under the effects and just over
    // the music even at its full strength, when the fog is upon the player.
    buffer.NormalizePeak(0.38f);
    return buffer.TakeClip("fogRumble");
}
