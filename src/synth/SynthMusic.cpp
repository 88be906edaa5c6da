/*
 * Renders the menu and game music from chord and note tables into loop buffers. Each track takes
 * its length from its chord table, one bar per chord, then layers pad, bass, arpeggio, melody and
 * drums by adding them into one buffer, and FinishLoop adds reverb and sets the level. Pad, bass,
 * melody and drum sounds are rendered into small buffers first and mixed in wherever they recur,
 * while plucks are synthesized in place. The arpeggio and the drums share one random source, so
 * their order affects the sound of both.
 */
#include "synth/SynthMusic.h"

#include <cmath>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "synth/SynthBuffer.h"
#include "synth/SynthReverb.h"
#include "synth/SynthTempo.h"
#include "synth/SynthVoice.h"

namespace {

using Envelope = SynthEnvelope;
using Mode = SynthFilter::Mode;
using Wave = SynthOscillator::Wave;
using Noise = SynthVoice::Noise;
using Pluck = SynthVoice::Pluck;
using Tone = SynthVoice::Tone;

// The loop and the separately rendered notes share this rate, which lets a note be mixed in by
// sample index alone.
constexpr float kSampleRate = 44100.0f;
constexpr int kBeatsPerBar = SynthTempo::kBeatsPerBar;
constexpr float kMusicPeak = 0.55f;

// One bar's harmony: three chord tones (MIDI note numbers) voiced close together, and the bass.
struct Chord {
    // Listed from lowest to highest, because AddArpeggio climbs them in this order.
    int tones[3];
    int bass;
};

// One melody note: where it starts, how long it is held and its pitch. {4, 1.5f, 0.5f, 76} starts
// in the fifth bar, halfway through the second beat, and lasts an eighth note.
struct Note {
    int bar;  // from 0
    float beat;
    float beats;
    int midi;
};

// Equal temperament around note 69, the A at 440 Hz. Twelve steps double the frequency, so 57
// gives 220 Hz and 81 gives 880 Hz.
float Hz(int midi) {
    return 440.0f * std::exp2((static_cast<float>(midi) - 69.0f) / 12.0f);
}

// The buffer ends exactly where the bar after the last would begin, so the beat carries on evenly
// across the seam. Sixteen bars at 120 beats a minute make 32 seconds.
SynthBuffer Loop(const SynthTempo& tempo, int bars) {
    return SynthBuffer(tempo.At(bars, 0.0f), kSampleRate, SynthBuffer::Kind::Loop);
}

// The order matters: reverb and the removal of the offset both change the peak, so the level is
// set last.
AudioClip FinishLoop(SynthBuffer& buffer, const char* name, float wet, float roomSize) {
    SynthReverb room(roomSize, 0.4f, buffer.sampleRate());
    buffer.Apply([&](float sample) { return sample + wet * room.Process(sample); });
    buffer.RemoveDc();
    buffer.NormalizePeak(kMusicPeak);
    return buffer.TakeClip(name);
}

// A loop plays the same notes over and over, so each distinct note is rendered once, on its own,
// and mixed in wherever it plays.
SynthBuffer Render(Tone tone) {
    // The buffer is only as long as the envelope, so a start time left in the tone would push its
    // tail off the end. The position in the track comes from MixAt instead.
    tone.start = 0.0f;
    SynthBuffer note(tone.envelope.length(), kSampleRate, SynthBuffer::Kind::OneShot);
    SynthVoice::Add(note, tone);
    return note;
}

// Unlike a tone, each call draws new noise, so two renders of the same settings differ.
SynthBuffer Render(Noise noise, SynthRandom& random) {
    noise.start = 0.0f;
    SynthBuffer hit(noise.envelope.length(), kSampleRate, SynthBuffer::Kind::OneShot);
    SynthVoice::Add(hit, noise, random);
    return hit;
}

// Calls render only when the key is new. The returned reference stays valid while more entries are
// added, because std::map does not move its elements. The key must hold everything that varies
// between the sounds in one map, or a note would be played with another's sound.
template <typename Key, typename Renderer>
const SynthBuffer& RenderOnce(std::map<Key, SynthBuffer>& rendered, const Key& key, Renderer&& render) {
    auto found = rendered.find(key);
    if (found == rendered.end()) found = rendered.emplace(key, render()).first;
    return found->second;
}

// The gain applies at mixing time, so accents can share one rendered sound.
void MixAt(SynthBuffer& buffer, const SynthBuffer& part, float seconds, float gain = 1.0f) {
    buffer.Mix(part, buffer.IndexAt(seconds), gain);
}

// Sustained chords, each swelling in and overlapping the next so the harmony never drops out.
void AddPad(SynthBuffer& buffer, const SynthTempo& tempo, std::span<const Chord> chords, Wave wave,
            float cutoffHz, float gain) {
    // A chord lasts 1.2 bars and fades over the last 0.3, while the next one swells in over its
    // first 0.2. At 120 beats a minute a bar is 2 s, so neighbouring chords overlap by 0.4 s, and
    // the last one reaches over the seam into the first.
    const float bar = tempo.Beats(kBeatsPerBar);
    // Pitch alone is enough as a key, since all pad notes have the same length. The menu's 36
    // chord tones need only 8 renders.
    std::map<int, SynthBuffer> rendered;
    for (int i = 0; i < static_cast<int>(chords.size()); ++i) {
        for (const int tone : chords[i].tones) {
            const SynthBuffer& note = RenderOnce(rendered, tone, [&] {
                return Render(Tone{.frequency = Hz(tone),
                                   .wave = wave,
                                   .envelope = Envelope::Held(bar * 0.2f, bar * 0.3f, bar * 1.2f),
                                   .gain = gain,
                                   .detuneCents = 9.0f,
                                   .filterHz = cutoffHz});
            });
            MixAt(buffer, note, tempo.At(i, 0.0f));
        }
    }
}

void AddMelody(SynthBuffer& buffer, const SynthTempo& tempo, std::span<const Note> notes, Wave wave,
               float cutoffHz, float gain) {
    // Added to the written length, so a note fades after its beats are over, under the start of
    // the next. Half a beat at 120 beats a minute becomes 0.25 + 0.18 = 0.43 s.
    constexpr float kRelease = 0.18f;
    // The length belongs in the key as well: the menu tune uses note 78 for 1.5, 0.5 and 1 beats,
    // which takes three renders. The float compares exactly because it comes straight from the
    // table.
    std::map<std::pair<int, float>, SynthBuffer> rendered;
    for (const Note& note : notes) {
        const SynthBuffer& sound = RenderOnce(rendered, std::pair{note.midi, note.beats}, [&] {
            return Render(
                Tone{.frequency = Hz(note.midi),
                     .wave = wave,
                     .envelope = Envelope::Held(0.02f, kRelease, tempo.Beats(note.beats) + kRelease),
                     .gain = gain,
                     .vibratoHz = 5.0f,
                     .vibratoDepth = 0.003f,
                     .filterHz = cutoffHz});
        });
        MixAt(buffer, sound, tempo.At(note.bar, note.beat));
    }
}

// Eighth notes picked up and down the chord, an octave above the pad. Plucks are cheap and
// every pick sounds a little different, as on a real string, so each is played afresh.
void AddArpeggio(SynthBuffer& buffer, SynthRandom& random, const SynthTempo& tempo,
                 std::span<const Chord> chords, float gain, float ringTime, bool offBeatsOnly) {
    // Indices into ladder, whose fourth rung is the lowest tone two octaves up. The chord {62, 66,
    // 69} gives the rungs 74, 78, 81 and 86, played as 74 78 81 86 81 78 81 78.
    constexpr int kPattern[] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < static_cast<int>(chords.size()); ++bar) {
        const int* tones = chords[bar].tones;
        const int ladder[4] = {tones[0] + 12, tones[1] + 12, tones[2] + 12, tones[0] + 24};
        for (int step = 0; step < 8; ++step) {
            // This leaves steps 1, 3, 5 and 7, which play rungs 1, 3, 1 and 1, all at the softer
            // accent. Skipped steps draw nothing from random.
            if (offBeatsOnly && step % 2 == 0) continue;
            const float accent = step % 2 == 0 ? 1.0f : 0.75f;
            SynthVoice::Add(buffer,
                            Pluck{.start = tempo.At(bar, 0.5f * step),
                                  .frequency = Hz(ladder[kPattern[step]]),
                                  // By then the string has faded by some 50 dB.
                                  .length = ringTime * 0.85f,
                                  .ringTime = ringTime,
                                  .brightness = 0.4f,
                                  .gain = gain * accent},
                            random);
        }
    }
}

// The fast fall from 110 to 42 Hz gives the beat its punch. There is no noise in it, so a single
// render serves the whole track.
SynthBuffer Kick() {
    return Render(Tone{.frequency = 110.0f,
                       .endFrequency = 42.0f,
                       .glideTime = 0.08f,
                       .envelope = Envelope::Hit(0.001f, 0.12f, 0.35f, 0.05f)});
}

// A few takes of each noisy hit, played in turn, so repeats do not sound stamped out.
constexpr int kTakes = 4;

// The takes differ because random moves on between renders. Making sets of takes in another order
// would therefore change them all.
std::vector<SynthBuffer> Takes(const Noise& noise, SynthRandom& random) {
    std::vector<SynthBuffer> takes;
    for (int i = 0; i < kTakes; ++i) takes.push_back(Render(noise, random));
    return takes;
}

std::vector<SynthBuffer> HatTakes(SynthRandom& random) {
    return Takes(Noise{.envelope = Envelope::Hit(0.001f, 0.025f, 0.07f),
                       .filterMode = Mode::HighPass,
                       .filterHz = 7000.0f},
                 random);
}

std::vector<SynthBuffer> SnareTakes(SynthRandom& random) {
    std::vector<SynthBuffer> takes = Takes(
        Noise{.envelope = Envelope::Hit(0.001f, 0.07f, 0.22f), .filterHz = 1800.0f, .filterQ = 0.9f}, random);
    // The drum's pitched body is the same in every take and only the rattle varies. At 0.15 s it
    // fits within the 0.22 s of noise it is mixed into.
    const SynthBuffer body = Render(Tone{.frequency = 190.0f,
                                         .endFrequency = 160.0f,
                                         .envelope = Envelope::Hit(0.001f, 0.05f, 0.15f),
                                         .gain = 0.6f});
    for (SynthBuffer& take : takes) take.Mix(body, 0, 1.0f);
    return takes;
}

// One row is one bar, so adding a row lengthens the track, its bass and its drums. The voicings
// keep shared tones in place: from D to Bm only 69 moves, to 71.
constexpr Chord kMenuChords[] = {
    {{62, 66, 69}, 38}, {{62, 66, 71}, 35}, {{62, 67, 71}, 43}, {{61, 64, 69}, 45},  // D Bm G A
    {{62, 66, 69}, 38}, {{61, 66, 69}, 42}, {{62, 67, 71}, 43}, {{61, 64, 69}, 45},  // D F#m G A
    {{62, 66, 71}, 35}, {{62, 67, 71}, 43}, {{59, 64, 67}, 40}, {{61, 64, 69}, 45},  // Bm G Em A
};

// The tune enters in the fifth bar, once the accompaniment has set the scene.
constexpr Note kMenuMelody[] = {
    {4, 0.0f, 1.5f, 78},  {4, 1.5f, 0.5f, 76},  {4, 2.0f, 1.0f, 74},  {4, 3.0f, 1.0f, 69},
    {5, 0.0f, 1.5f, 73},  {5, 1.5f, 0.5f, 74},  {5, 2.0f, 2.0f, 76},  {6, 0.0f, 1.0f, 74},
    {6, 1.0f, 1.0f, 71},  {6, 2.0f, 1.0f, 67},  {6, 3.0f, 1.0f, 69},  {7, 0.0f, 3.0f, 76},
    {7, 3.0f, 1.0f, 73},  {8, 0.0f, 1.5f, 74},  {8, 1.5f, 0.5f, 78},  {8, 2.0f, 1.0f, 76},
    {8, 3.0f, 1.0f, 74},  {9, 0.0f, 1.5f, 71},  {9, 1.5f, 0.5f, 74},  {9, 2.0f, 2.0f, 79},
    {10, 0.0f, 1.0f, 78}, {10, 1.0f, 1.0f, 76}, {10, 2.0f, 1.0f, 74}, {10, 3.0f, 1.0f, 71},
    {11, 0.0f, 2.0f, 73}, {11, 2.0f, 2.0f, 69},
};

// The last bar is E, whose G sharp (56) leads up a semitone to the A (57) of the first bar when
// the loop comes round.
constexpr Chord kGameChords[] = {
    {{57, 60, 64}, 45}, {{57, 60, 64}, 45}, {{57, 60, 65}, 41}, {{59, 62, 67}, 43},  // Am Am F G
    {{57, 60, 64}, 45}, {{57, 60, 64}, 45}, {{57, 60, 65}, 41}, {{56, 59, 64}, 40},  // Am Am F E
    {{57, 62, 65}, 38}, {{57, 60, 65}, 41}, {{57, 60, 64}, 45}, {{56, 59, 64}, 40},  // Dm F Am E
    {{57, 62, 65}, 38}, {{57, 60, 65}, 41}, {{59, 62, 67}, 43}, {{56, 59, 64}, 40},  // Dm F G E
};

// The tune starts in bar 4, together with the snare in AddGameDrums, and each bar from there on
// adds up to four beats. The bar numbers must stay below the number of rows in kGameChords.
constexpr Note kGameMelody[] = {
    {4, 0.0f, 0.5f, 69},  {4, 0.5f, 0.5f, 72},  {4, 1.0f, 1.0f, 76},  {4, 2.0f, 0.5f, 74},
    {4, 2.5f, 0.5f, 72},  {4, 3.0f, 1.0f, 71},  {5, 0.0f, 1.0f, 72},  {5, 1.0f, 1.0f, 69},
    {5, 2.0f, 2.0f, 64},  {6, 0.0f, 0.5f, 72},  {6, 0.5f, 0.5f, 74},  {6, 1.0f, 1.0f, 77},
    {6, 2.0f, 0.5f, 76},  {6, 2.5f, 0.5f, 74},  {6, 3.0f, 1.0f, 72},  {7, 0.0f, 1.5f, 71},
    {7, 1.5f, 0.5f, 68},  {7, 2.0f, 1.0f, 64},  {7, 3.0f, 1.0f, 71},  {8, 0.0f, 0.5f, 69},
    {8, 0.5f, 0.5f, 74},  {8, 1.0f, 1.0f, 77},  {8, 2.0f, 1.0f, 76},  {8, 3.0f, 1.0f, 74},
    {9, 0.0f, 1.5f, 72},  {9, 1.5f, 0.5f, 69},  {9, 2.0f, 1.0f, 65},  {9, 3.0f, 1.0f, 69},
    {10, 0.0f, 1.0f, 76}, {10, 1.0f, 1.0f, 81}, {10, 2.0f, 0.5f, 79}, {10, 2.5f, 0.5f, 76},
    {10, 3.0f, 1.0f, 72}, {11, 0.0f, 2.0f, 71}, {11, 2.0f, 1.0f, 68}, {11, 3.0f, 1.0f, 71},
    {12, 0.0f, 1.0f, 74}, {12, 1.0f, 1.0f, 77}, {12, 2.0f, 1.0f, 81}, {12, 3.0f, 1.0f, 77},
    {13, 0.0f, 1.0f, 76}, {13, 1.0f, 1.0f, 72}, {13, 2.0f, 1.0f, 69}, {13, 3.0f, 1.0f, 72},
    {14, 0.0f, 1.0f, 74}, {14, 1.0f, 1.0f, 71}, {14, 2.0f, 1.0f, 67}, {14, 3.0f, 1.0f, 71},
    {15, 0.0f, 2.0f, 68}, {15, 2.0f, 1.0f, 71}, {15, 3.0f, 1.0f, 76},
};

// A round bass: a triangle with its octave for small speakers, on the first and last beat.
void AddMenuBass(SynthBuffer& buffer, const SynthTempo& tempo) {
    // One bass note within the bar, with its interval in semitones above the chord's bass.
    struct Hit {
        float beat;
        float beats;
        int interval;
    };
    // The root sounds for 2.8 beats, leaving a short gap before the fifth on the last beat. Over D
    // that is 38, then 45.
    constexpr Hit kHits[] = {{0.0f, 2.8f, 0}, {3.0f, 1.0f, 7}};
    std::map<std::pair<int, float>, SynthBuffer> rendered;
    for (int bar = 0; bar < static_cast<int>(std::size(kMenuChords)); ++bar) {
        for (const Hit& hit : kHits) {
            const int midi = kMenuChords[bar].bass + hit.interval;
            // The key needs the length too: 45 is both the short fifth over D and the long root of
            // A.
            const SynthBuffer& note = RenderOnce(rendered, std::pair{midi, hit.beats}, [&] {
                const float length = tempo.Beats(hit.beats);
                const Envelope envelope = Envelope::Hit(0.01f, length * 0.6f, length, 0.1f);
                // Both layers use the same envelope, so they have equal length and fade as one
                // sound.
                SynthBuffer both = Render(
                    Tone{.frequency = Hz(midi), .wave = Wave::Triangle, .envelope = envelope, .gain = 0.3f});
                both.Mix(Render(Tone{.frequency = Hz(midi + 12), .envelope = envelope, .gain = 0.12f}), 0,
                         1.0f);
                return both;
            });
            MixAt(buffer, note, tempo.At(bar, hit.beat));
        }
    }
}

// Driving eighth notes that jump an octave now and then; each note's filter snaps shut.
void AddGameBass(SynthBuffer& buffer, const SynthTempo& tempo) {
    // Steps 2 and 6 are the second and fourth beats, so a bass of 45 jumps to 57 there.
    constexpr int kOctave[] = {0, 0, 12, 0, 0, 0, 12, 0};
    std::map<int, SynthBuffer> rendered;
    for (int bar = 0; bar < static_cast<int>(std::size(kGameChords)); ++bar) {
        for (int step = 0; step < 8; ++step) {
            const int midi = kGameChords[bar].bass + kOctave[step];
            // Each note lasts 0.24 s, just under the 0.25 s between eighths at 120 beats a minute.
            // Above 125 beats a minute neighbouring notes would overlap.
            const SynthBuffer& note = RenderOnce(rendered, midi, [&] {
                return Render(Tone{.frequency = Hz(midi),
                                   .wave = Wave::Saw,
                                   .envelope = Envelope::Hit(0.003f, 0.1f, 0.24f, 0.03f),
                                   .gain = 0.35f,
                                   .filterHz = 1400.0f,
                                   .filterEndHz = 250.0f,
                                   .filterQ = 1.2f});
            });
            MixAt(buffer, note, tempo.At(bar, 0.5f * step), step % 2 == 0 ? 1.0f : 0.8f);
        }
    }
}

// Soft brushes: a gentle kick twice a bar, a shaker on the eighths, a rim tick on two and four.
void AddMenuDrums(SynthBuffer& buffer, SynthRandom& random, const SynthTempo& tempo, int bars) {
    const SynthBuffer kick = Kick();
    const std::vector<SynthBuffer> hats = HatTakes(random);
    const std::vector<SynthBuffer> ticks = Takes(
        Noise{.envelope = Envelope::Hit(0.001f, 0.02f, 0.07f), .filterHz = 1800.0f, .filterQ = 3.0f}, random);
    for (int bar = 0; bar < bars; ++bar) {
        MixAt(buffer, kick, tempo.At(bar, 0.0f), 0.45f);
        MixAt(buffer, kick, tempo.At(bar, 2.0f), 0.3f);
        // The shaker is louder between the beats, 0.1 against 0.06, which gives a light swing of
        // emphasis without moving any note in time.
        for (int step = 0; step < 8; ++step) {
            MixAt(buffer, hats[step % kTakes], tempo.At(bar, 0.5f * step), step % 2 ? 0.1f : 0.06f);
        }
        // The two ticks of a bar come from neighbouring takes: 0 and 1 in the first bar, 1 and 2
        // in the second.
        MixAt(buffer, ticks[bar % kTakes], tempo.At(bar, 1.0f), 0.12f);
        MixAt(buffer, ticks[(bar + 1) % kTakes], tempo.At(bar, 3.0f), 0.12f);
    }
}

// Four on the floor, off-beat hats with quiet sixteenths between, and a snare on two and four
// once the intro is over.
void AddGameDrums(SynthBuffer& buffer, SynthRandom& random, const SynthTempo& tempo, int bars) {
    // Matches the bar in which kGameMelody begins; move both together.
    constexpr int kIntroBars = 4;
    const SynthBuffer kick = Kick();
    const std::vector<SynthBuffer> hats = HatTakes(random);
    const std::vector<SynthBuffer> snares = SnareTakes(random);
    for (int bar = 0; bar < bars; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat)
            MixAt(buffer, kick, tempo.At(bar, static_cast<float>(beat)), 0.6f);
        for (int step = 0; step < 16; ++step) {
            // Steps 2, 6, 10 and 14 fall halfway between the kicks.
            const bool offBeat = step % 4 == 2;
            MixAt(buffer, hats[step % kTakes], tempo.At(bar, 0.25f * step), offBeat ? 0.14f : 0.04f);
        }
        if (bar >= kIntroBars) {
            // The offset of two keeps the same take from sounding twice in a row: bar 4 plays
            // takes 0 and 2, bar 5 takes 1 and 3.
            MixAt(buffer, snares[bar % kTakes], tempo.At(bar, 1.0f), 0.3f);
            MixAt(buffer, snares[(bar + 2) % kTakes], tempo.At(bar, 3.0f), 0.3f);
        }
    }
}

}  // namespace

// Pad, bass and melody do not use random, so only the order of arpeggio and drums decides which
// noise each of them gets. The final level is set in FinishLoop, so the gains here matter as a
// balance between the parts.
AudioClip SynthMusic::Menu() {
    const SynthTempo tempo(84.0f);
    const int bars = static_cast<int>(std::size(kMenuChords));
    SynthBuffer buffer = Loop(tempo, bars);
    SynthRandom random(2000);
    AddPad(buffer, tempo, kMenuChords, Wave::Triangle, 0.0f, 0.13f);
    AddMenuBass(buffer, tempo);
    AddArpeggio(buffer, random, tempo, kMenuChords, 0.2f, 0.8f, false);
    AddMelody(buffer, tempo, kMenuMelody, Wave::Triangle, 0.0f, 0.3f);
    AddMenuDrums(buffer, random, tempo, bars);
    return FinishLoop(buffer, "musicMenu", 0.22f, 0.7f);
}

// The arpeggio keeps to the off-beats here, between the kicks, and the reverb is lighter and the
// room smaller than in the menu track.
AudioClip SynthMusic::Game() {
    const SynthTempo tempo(120.0f);
    const int bars = static_cast<int>(std::size(kGameChords));
    SynthBuffer buffer = Loop(tempo, bars);
    SynthRandom random(3000);
    AddPad(buffer, tempo, kGameChords, Wave::Square, 900.0f, 0.07f);
    AddGameBass(buffer, tempo);
    AddArpeggio(buffer, random, tempo, kGameChords, 0.12f, 0.45f, true);
    AddMelody(buffer, tempo, kGameMelody, Wave::Square, 2200.0f, 0.14f);
    AddGameDrums(buffer, random, tempo, bars);
    return FinishLoop(buffer, "musicGame", 0.14f, 0.55f);
}
