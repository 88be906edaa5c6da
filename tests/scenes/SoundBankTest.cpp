/*
 * Measures the bank's sounds on their raw samples, for length, level, edges, loop seams and
 * likeness to each other, and checks how clips made in the background reach a scene that is
 * already running. Small helpers reduce samples to a peak, an RMS, decibels or a distance, and the
 * tables of names drive the loops, so a clip added to the bank needs an entry here too. Tests on
 * the fixture read one finished bank shared by the suite. Those that use SoundBank::Start make a
 * bank of their own, since they depend on clips still being made.
 */
#include "scenes/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "frontend/AudioManager.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "player/FogWarning.h"
#include "scenes/game/AudioRig.h"
#include "support/TestApp.h"

namespace {

// Both bounds are in seconds and inclusive.
struct Expected {
    std::string name;
    float minSeconds;
    float maxSeconds;
};

// Besides the length limits, this list decides which clips are held to the rules for one-shots:
// silent edges, a place in the typical effect level, and a clear difference from each of the
// others.
const std::vector<Expected> kOneShots = {
    {"walk1", 0.1f, 0.4f},       {"walk2", 0.1f, 0.4f},       {"walk3", 0.1f, 0.4f},
    {"attack1", 0.2f, 0.7f},     {"attack2", 0.2f, 0.7f},     {"hurt1", 0.15f, 0.6f},
    {"hurt2", 0.15f, 0.6f},      {"hurt3", 0.15f, 0.6f},      {"coin1", 0.2f, 0.8f},
    {"coin2", 0.2f, 0.8f},       {"coin3", 0.2f, 0.8f},       {"eat", 0.2f, 0.9f},
    {"levelup", 1.0f, 2.5f},     {"hitBush", 0.2f, 0.9f},     {"death", 1.5f, 3.0f},
    {"ketupat", 0.3f, 1.0f},     {"button", 0.03f, 0.15f},    {"full", 0.15f, 0.4f},
    {"cardFlip", 0.08f, 0.3f},   {"cardShuffle", 0.2f, 0.6f}, {"enemyStrike", 0.2f, 0.5f},
    {"enemyShot", 0.15f, 0.4f},  {"enemyDeath", 0.3f, 0.8f},  {"spike", 0.2f, 0.6f},
    {"arrow", 0.3f, 0.7f},       {"flame", 0.5f, 1.2f},       {"hopFox1", 0.1f, 0.4f},
    {"hopFox2", 0.1f, 0.4f},     {"hopFox3", 0.1f, 0.4f},     {"hopFrog1", 0.1f, 0.4f},
    {"hopFrog2", 0.1f, 0.4f},    {"hopFrog3", 0.1f, 0.4f},    {"hopPenguin1", 0.1f, 0.4f},
    {"hopPenguin2", 0.1f, 0.4f}, {"hopPenguin3", 0.1f, 0.4f}, {"hopKnight1", 0.1f, 0.4f},
    {"hopKnight2", 0.1f, 0.4f},  {"hopKnight3", 0.1f, 0.4f},  {"hopRobot1", 0.1f, 0.4f},
    {"hopRobot2", 0.1f, 0.4f},   {"hopRobot3", 0.1f, 0.4f},   {"hopWizard1", 0.1f, 0.4f},
    {"hopWizard2", 0.1f, 0.4f},  {"hopWizard3", 0.1f, 0.4f},
};
const std::vector<std::string> kMusic = {"musicMenu", "musicGame"};
// Loops that are not music: each is a few seconds long and repeats without a seam.
const std::vector<std::string> kEffectLoops = {"fogRumble"};

// Takes absolute values so that a deep negative swing counts as much as a positive one; an empty
// list gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The RMS of the loudest stretch of the given length: how loud the sound gets, not how long it is.
float LoudestRms(const std::vector<float>& samples, size_t window) {
    // Keeps a running sum of squares, adding the newest sample and dropping the one that leaves
    // the window, so the cost does not grow with the window. For samples 1, 2, 3 and a window of 2
    // the sums are 1, 5 and 13, and the result is the root of 13 / 2, about 2.55.
    double sum = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        if (i >= window) sum -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    // A sound shorter than the window is averaged over its own length, so it isn't made to look
    // quieter by silence it does not have. With no samples at all this is 0 / 0, which gives NaN.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(std::min(window, samples.size()))));
}

// Takes a pointer and a count so that a stretch of a track, such as its last quarter second, can
// be measured without copying it. The count must be above 0.
float Rms(const float* samples, size_t count) {
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i) sum += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

// Uses the factor 20 because level is an amplitude: 1.0 gives 0 dB and 0.5 about -6 dB. A level of
// 0 gives minus infinity.
float Decibels(float level) {
    return 20.0f * std::log10(level);
}

// The sum is kept in double, as a track of 30 s has over a million samples and a float total would
// lose the small ones. The list must not be empty.
float Mean(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) sum += sample;
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

// How far apart two sounds are, against the louder of them: 0 for the same sound.
float RelativeDistance(const AudioClip& a, const AudioClip& b) {
    // Runs to the end of the longer sound and treats the shorter as silent from its end on, so a
    // different length counts as a difference. A sample of 1 against 0.5 gives 0.25 / 1 = 0.25.
    // Sounds of opposite sign can go above 1: 1 against -1 gives 4. Two silent clips would give 0
    // / 0.
    const size_t length = std::max(a.samples.size(), b.samples.size());
    double difference = 0.0;
    double energy = 0.0;
    for (size_t i = 0; i < length; ++i) {
        const float x = i < a.samples.size() ? a.samples[i] : 0.0f;
        const float y = i < b.samples.size() ? b.samples[i] : 0.0f;
        difference += (x - y) * (x - y);
        energy += std::max(x * x, y * y);
    }
    return static_cast<float>(difference / energy);
}

// Building every sound is the slow part of these tests, so the suite shares one bank.
class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { bank_ = SoundBank::Build(); }
    static void TearDownTestSuite() { bank_.reset(); }

    // A missing name is recorded as a failure and answered with an empty clip, so the caller has
    // something to refer to and no null is dereferenced. The reference outlives the local handle
    // because the shared bank still holds the clip.
    static const AudioClip& Clip(const std::string& name) {
        const SoundBank::Clip clip = bank_->Find(name);
        EXPECT_TRUE(clip) << name;
        return clip ? *clip : empty_;
    }

    // Shared by the tests of the suite and const, so no test can change what the next one reads.
    static inline std::shared_ptr<const SoundBank> bank_;
    static inline const AudioClip empty_;
};

TEST_F(SoundBankTest, HoldsEveryClipByNameWithItsLengthAndNothingElse) {
    for (const Expected& expected : kOneShots) {
        const AudioClip& clip = Clip(expected.name);
        EXPECT_EQ(clip.sampleRate, 44100) << expected.name;
        EXPECT_GE(clip.LengthSeconds(), expected.minSeconds) << expected.name;
        EXPECT_LE(clip.LengthSeconds(), expected.maxSeconds) << expected.name;
    }
    for (const std::string& name : kMusic) EXPECT_GE(Clip(name).LengthSeconds(), 30.0f) << name;
    for (const std::string& name : kEffectLoops) EXPECT_GE(Clip(name).LengthSeconds(), 2.0f) << name;
    // Equal totals catch a clip that is in the bank but in none of the tables, which the loops
    // above can't notice.
    EXPECT_EQ(bank_->Clips().size(), kOneShots.size() + kMusic.size() + kEffectLoops.size());
    // Lookup is by exact spelling, capitals included, and an unknown name gives an empty handle.
    EXPECT_FALSE(bank_->Find("Walk1"));
    EXPECT_FALSE(bank_->Find(""));
}

TEST_F(SoundBankTest, GroupsHandOutTheirVariantsInOrder) {
    // An empty handle is turned into a readable word, so a missing variant shows up as a mismatch
    // in the list and does not crash the test.
    const auto names = [](const std::vector<SoundBank::Clip>& clips) {
        std::vector<std::string> result;
        for (const SoundBank::Clip& clip : clips) result.push_back(clip ? clip->name : "(empty)");
        return result;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(bank_->Walk()), (Names{"walk1", "walk2", "walk3"}));
    EXPECT_EQ(names(bank_->Attack()), (Names{"attack1", "attack2"}));
    EXPECT_EQ(names(bank_->Hurt()), (Names{"hurt1", "hurt2", "hurt3"}));
    EXPECT_EQ(names(bank_->Coins()), (Names{"coin1", "coin2", "coin3"}));
    EXPECT_EQ(names(bank_->Music()), (Names{"musicMenu", "musicGame"}));
    EXPECT_EQ(
        names({bank_->Eat(), bank_->LevelUp(), bank_->HitBush(), bank_->Death(), bank_->Ketupat(),
               bank_->Button(), bank_->Full(), bank_->CardFlip(), bank_->CardShuffle(), bank_->FogRumble()}),
        (Names{"eat", "levelup", "hitBush", "death", "ketupat", "button", "full", "cardFlip", "cardShuffle",
               "fogRumble"}));
}

TEST_F(SoundBankTest, EverySoundIsAudibleCentredAndPeaksWellBelowFullScale) {
    // 0.02 s at 44100 samples a second is 882 samples.
    const size_t twentyMilliseconds = 882;
    for (const SoundBank::Clip& clip : bank_->Clips()) {
        const std::vector<float>& samples = clip->samples;
        ASSERT_FALSE(samples.empty()) << clip->name;
        // Checked separately because std::max in Peak keeps its first argument when the second is
        // NaN, so a NaN sample would slip past the peak limit.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }))
            << clip->name;
        // Headroom, so overlapping sounds have room before the mix reaches full scale.
        EXPECT_LE(Peak(samples), 0.9f) << clip->name;
        EXPECT_GT(LoudestRms(samples, twentyMilliseconds), 0.05f) << clip->name;
        // A mean away from zero is a constant offset: it can't be heard itself, but it uses up
        // headroom on one side and makes a step where the sound starts or stops.
        EXPECT_LT(std::abs(Mean(samples)), 0.005f) << clip->name;
    }
}

// Loudness as heard, at the volume each sound plays with: a one-shot by its loudest 50 ms, the
// hit that cuts through, a loop over its whole length.
TEST_F(SoundBankTest, TheMusicSitsUnderTheEffectsAndTheFogRumbleAtItsFullestBetweenThem) {
    // 0.05 s at 44100 samples a second.
    const size_t fiftyMilliseconds = 2205;
    std::vector<float> effects;
    for (const Expected& expected : kOneShots)
        effects.push_back(Decibels(LoudestRms(Clip(expected.name).samples, fiftyMilliseconds)));
    std::sort(effects.begin(), effects.end());
    // The median, so one very loud or very soft effect does not move the reference. For the 44
    // one-shots it is entry 22 of the sorted list, the upper of the two middle values.
    const float typicalEffect = effects[effects.size() / 2];
    // Volume multiplies the amplitude before the logarithm, so playing a loop at half volume
    // lowers the result by about 6 dB.
    const auto heard = [](const AudioClip& loop, float volume) {
        return Decibels(Rms(loop.samples.data(), loop.samples.size()) * volume);
    };
    // The volume comes from a default-made FogWarning, as the music's comes from AudioRig, so this
    // test follows a change to either setting.
    const float rumble = heard(Clip("fogRumble"), FogWarning().fullRumbleVolume);
    for (const std::string& track : kMusic) {
        const float music = heard(Clip(track), AudioRig::kMusicVolume);
        // With a typical effect at -14 dB the music has to lie between -26 and -20 dB, and the
        // rumble above the music but below -17 dB.
        EXPECT_GE(typicalEffect - music, 6.0f) << track << " would cover the effects";
        EXPECT_LE(typicalEffect - music, 12.0f) << track << " would be lost under them";
        EXPECT_GT(rumble, music) << "the fog's warning is heard over " << track;
    }
    EXPECT_LT(rumble, typicalEffect - 3.0f) << "but never drowns the effects";
}

TEST_F(SoundBankTest, OneShotsFadeInFromSilenceAndOutToIt) {
    // A click is a jump out of or into silence; a fade keeps the first and last samples tiny
    // while still letting a strike reach full strength within a couple of milliseconds.
    const size_t edge = 10;
    // Takes plain iterators so the same check serves both the first and the last ten samples.
    const auto quietest = [](auto first, auto last) {
        return std::all_of(first, last, [](float s) { return std::abs(s) < 0.05f; });
    };
    for (const Expected& expected : kOneShots) {
        const std::vector<float>& samples = Clip(expected.name).samples;
        // Keeps the two edges from overlapping and the iterator arithmetic below inside the
        // samples.
        ASSERT_GT(samples.size(), 2 * edge) << expected.name;
        // The outermost samples have a far tighter limit than their neighbours, because they are
        // the ones that meet the silence directly.
        EXPECT_LT(std::abs(samples.front()), 1e-3f) << expected.name;
        EXPECT_LT(std::abs(samples.back()), 1e-3f) << expected.name;
        EXPECT_TRUE(quietest(samples.begin(), samples.begin() + edge)) << expected.name;
        EXPECT_TRUE(quietest(samples.end() - edge, samples.end())) << expected.name;
    }
}

TEST_F(SoundBankTest, LoopsRepeatWithoutAJumpOrADropAtTheSeam) {
    std::vector<std::string> loops = kMusic;
    loops.insert(loops.end(), kEffectLoops.begin(), kEffectLoops.end());
    for (const std::string& name : loops) {
        const std::vector<float>& samples = Clip(name).samples;
        // More than a second of samples, so the quarter seconds taken from each end further down
        // are in range and don't overlap.
        ASSERT_GT(samples.size(), 44100u) << name;
        // Across the seam the wave moves no more than it does between neighbouring samples
        // anywhere else in the track.
        float largestStep = 0.0f;
        for (size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // When a loop repeats, its last sample is followed directly by its first, so this is the
        // step a listener gets at the seam.
        const float seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, largestStep) << name;
        // A fixed limit as well, since a track with one large jump of its own would let an equally
        // large one pass at the seam.
        EXPECT_LT(seam, 0.05f) << name;
        // The notes ringing at the end carry on into the start, so the seam does not fall silent.
        const size_t quarterSecond = 11025;
        const float end = Rms(samples.data() + samples.size() - quarterSecond, quarterSecond);
        const float start = Rms(samples.data(), quarterSecond);
        // Checked both ways, so neither side of the seam may fall below a quarter of the other's
        // level, about 12 dB down.
        EXPECT_GT(start, 0.25f * end) << name;
        EXPECT_GT(end, 0.25f * start) << name;
    }
}

TEST_F(SoundBankTest, BuildingAgainGivesTheSameSamplesWhateverTheSharedRandomDid) {
    Random::Seed(1);
    // Moves the shared generator well away from where it was when the suite's bank was built. If
    // making a clip drew from it, the samples would come out different.
    for (int i = 0; i < 1000; ++i) Random::Value();
    const std::shared_ptr<const SoundBank> again = SoundBank::Build();
    // Done before the assertions, because a failing ASSERT leaves the test at once and the fixed
    // seed would stay behind for later tests.
    Random::Reseed();
    ASSERT_EQ(again->Clips().size(), bank_->Clips().size());
    for (size_t i = 0; i < again->Clips().size(); ++i) {
        EXPECT_EQ(again->Clips()[i]->name, bank_->Clips()[i]->name);
        // Compares the floats exactly: the same steps must give the same samples, with no
        // tolerance.
        EXPECT_EQ(again->Clips()[i]->samples, bank_->Clips()[i]->samples) << bank_->Clips()[i]->name;
    }
}

TEST_F(SoundBankTest, MakingClipsInTheBackgroundGivesTheSameSamplesAsMakingThemAllAtOnce) {
    // The clips are made by workers while the test goes on, so nothing here may assume which of
    // them are finished. Find has to deliver a clip whether or not it is ready yet.
    const std::shared_ptr<const SoundBank> started = SoundBank::Start();
    // Asked for at once: the last track the workers would reach, and an effect they race for.
    for (const std::string name : {"musicGame", "flame", "walk1"}) {
        const SoundBank::Clip early = started->Find(name);
        ASSERT_TRUE(early) << name;
        EXPECT_EQ(early->samples, Clip(name).samples) << name;
    }
    const std::vector<SoundBank::Clip> all = started->Clips();
    ASSERT_EQ(all.size(), bank_->Clips().size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->name, bank_->Clips()[i]->name);
        EXPECT_EQ(all[i]->samples, bank_->Clips()[i]->samples) << all[i]->name;
        // Once Clips has returned, each sound must be ready, and FindIfReady must hand out the
        // very same clip and not a second one made for the same name.
        EXPECT_EQ(started->FindIfReady(all[i]->name), all[i]) << all[i]->name;
    }
    // An unknown name must come back empty from both lookups, without waiting for a clip that will
    // never be made.
    EXPECT_EQ(started->Find("nothing"), nullptr);
    EXPECT_EQ(started->FindIfReady("nothing"), nullptr);
}

TEST(SoundBankStartTest, ASceneBuiltBeforeItsMusicIsMadePlaysTheMusicOnceItIsThere) {
    TestApp t;
    const std::shared_ptr<const SoundBank> started = SoundBank::Start();
    AudioManager* manager = nullptr;
    t.Load([&](Scene& scene) { manager = &AudioRig::Build(scene, started, "musicGame"); });
    // Counts starts by clip name in the device's log. The cast is to a reference, so an app with
    // another kind of audio device would throw here and not give a false zero.
    auto musicPlays = [&] {
        const auto& played = dynamic_cast<HeadlessAudioDevice&>(t.app().audio()).Played();
        return std::count_if(played.begin(), played.end(), [](const HeadlessAudioDevice::PlayedSound& sound) {
            return sound.clip == "musicGame";
        });
    };
    // Every effect is in its place from the start; only the music may still be on its way.
    EXPECT_TRUE(manager->uiButton && manager->playerAttack1 && manager->playerWalk.size() == 3);
    // The workers may already have finished the track, so silence is expected only if it isn't
    // ready. No frame is stepped between the two lines, so music finished in that moment still
    // can't have started.
    if (!started->FindIfReady("musicGame")) {
        EXPECT_EQ(musicPlays(), 0);
    }

    // Waits until the track is made; the frames after it give the scene the chance to pick it up.
    // Two are stepped while just one start is expected, so music that restarts each frame would
    // fail.
    started->Find("musicGame");
    t.Step(2);
    EXPECT_EQ(musicPlays(), 1);
    ASSERT_TRUE(manager->musicSrc->clip);
    EXPECT_EQ(manager->musicSrc->clip->name, "musicGame");
    EXPECT_TRUE(manager->musicSrc->loop);
}

// The menu shows without waiting for any clip: each sound is there once it is made, and one
// asked for before then is skipped.
TEST(SoundBankStartTest, AMenuBuiltBeforeItsSoundsAreMadeTakesEachOnceItIsThere) {
    TestApp t;
    const std::shared_ptr<const SoundBank> started = SoundBank::Start();
    AudioManager* manager = nullptr;
    t.Load([&](Scene& scene) {
        manager = &AudioRig::Build(scene, started, "musicMenu", AudioRig::Effects::kAsTheyAreMade);
    });
    // Counted from the start, so a random pick among the variants draws the same either way.
    EXPECT_EQ(manager->playerWalk.size(), 3u);
    EXPECT_EQ(manager->coins.size(), 3u);
    EXPECT_EQ(manager->playerHurt.size(), 3u);
    // Whether the button's clip exists yet depends on the workers, so no result is checked: the
    // call only has to return.
    manager->PlayButtonSound();

    // Waits for the whole bank, after which a single frame must be enough for the manager to fill
    // its empty places.
    started->Clips();
    t.Step(1);
    // Points at the manager's own members, so the values tested are those after the step and not
    // copies made earlier.
    for (const AudioManager::Clip* clip :
         {&manager->playerAttack1, &manager->playerAttack2, &manager->playerEat, &manager->levelUp,
          &manager->hitBush, &manager->playerDead, &manager->ketupat, &manager->uiButton,
          &manager->playerFull})
        EXPECT_TRUE(*clip);
    for (const std::vector<AudioManager::Clip>* variants :
         {&manager->coins, &manager->playerHurt, &manager->playerWalk})
        EXPECT_TRUE(std::all_of(variants->begin(), variants->end(), [](const auto& clip) { return clip; }));
    ASSERT_TRUE(manager->musicSrc->clip);
    EXPECT_EQ(manager->musicSrc->clip->name, "musicMenu");
    const auto& played = dynamic_cast<HeadlessAudioDevice&>(t.app().audio()).Played();
    // One start in the log: the music begins when it arrives and is not started over.
    EXPECT_EQ(std::count_if(
                  played.begin(), played.end(),
                  [](const HeadlessAudioDevice::PlayedSound& sound) { return sound.clip == "musicMenu"; }),
              1);
}

TEST_F(SoundBankTest, EverySoundDiffersClearlyFromTheOthersOfItsKind) {
    for (size_t i = 0; i < kOneShots.size(); ++i) {
        // Starting at i + 1 takes each pair once and never a sound against itself, which would
        // give 0. The order within a pair doesn't matter, as RelativeDistance is symmetrical.
        for (size_t j = i + 1; j < kOneShots.size(); ++j) {
            const std::string& a = kOneShots[i].name;
            const std::string& b = kOneShots[j].name;
            EXPECT_GT(RelativeDistance(Clip(a), Clip(b)), 0.2f) << a << " and " << b;
        }
    }
    // The tracks are compared with each other only; against a short effect their length alone
    // would make them differ.
    EXPECT_GT(RelativeDistance(Clip("musicMenu"), Clip("musicGame")), 0.2f);
}

}  // namespace
