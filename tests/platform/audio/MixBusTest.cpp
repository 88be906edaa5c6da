/*
 * Plays sine tones through audio sources and examines the samples the mix bus produces, from the
 * summing of voices to the limiter that holds peaks at a ceiling. The fixture's tests start
 * sounds, step the app to fill the recorded mix and then compare stretches of it by sample index.
 * The limiter's own test feeds it single samples, with no scene or device.
 */
#include "platform/audio/MixBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

// A steady tone at the given peak, as loud as the game's loudest one-shots when peak is 0.85.
std::shared_ptr<const AudioClip> Tone(float peak, float seconds, int sampleRate = MixBus::kSampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = sampleRate;
    clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(sampleRate)));
    // At 220 Hz a clip of 0.1 seconds holds 22 whole waves, so a loop of it wraps without a jump.
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] =
            peak * std::sin(6.2831853f * 220.0f * static_cast<float>(i) / static_cast<float>(sampleRate));
    return clip;
}

// Takes the samples from "from" up to but not including "to", cut off at the end of the vector. An
// empty range gives 0, the same as silence, so a check for silence means something only if the mix
// reaches past "from".
float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// A scene with one source for effects and one looping source, the mix recorded from the start.
struct MixFixture : ::testing::Test {
    TestApp t;
    AudioSource* effects = nullptr;
    AudioSource* loop = nullptr;

    HeadlessAudioDevice& device() { return dynamic_cast<HeadlessAudioDevice&>(t.app().audio()); }

    void SetUp() override {
        // Recording starts before the load, and neither source plays on awake, so a sound started
        // before the first step lies at index 0 of the mix.
        device().StartRecordingMix();
        t.Load([&](Scene& scene) {
            GameObject& object = scene.CreateObject("Audio");
            effects = &object.AddComponent<AudioSource>();
            effects->playOnAwake = false;
            loop = &object.AddComponent<AudioSource>();
            loop->playOnAwake = false;
            loop->loop = true;
        });
    }
};

TEST_F(MixFixture, ThreeLoudSoundsTogetherStayUnderFullScale) {
    const auto tone = Tone(0.85f, 0.5f);
    // Started in the same frame, the three tones run in phase and their peaks add up to 2.55
    // before any headroom is applied.
    for (int i = 0; i < 3; ++i) effects->PlayOneShot(tone);
    t.StepSeconds(0.6);
    const std::vector<float>& mix = device().RecordedMix();
    ASSERT_GE(mix.size(), static_cast<size_t>(0.6f * MixBus::kSampleRate) - 1);
    EXPECT_GT(device().mixBus()->LoudestSum(), 1.0f) << "summed as they are, they would clip";
    EXPECT_LE(Peak(mix), PeakLimiter::kCeiling + 1e-6f);
    EXPECT_GT(Peak(mix), 0.8f * PeakLimiter::kCeiling) << "held at the ceiling, not silenced";
    EXPECT_GT(device().mixBus()->limiter().SamplesOverCeiling(), 0);
}

TEST_F(MixFixture, ALoneSoundBelowTheCeilingPassesUnchanged) {
    const auto tone = Tone(0.85f, 0.5f);
    effects->PlayOneShot(tone);
    t.StepSeconds(0.6);
    const std::vector<float>& mix = device().RecordedMix();
    // The mix must outlast the tone: the loop below reads it at each of the tone's indices, and
    // the silence check after it needs samples that are left over.
    ASSERT_GT(mix.size(), tone->samples.size());
    float largestDifference = 0.0f;
    for (size_t i = 0; i < tone->samples.size(); ++i)
        largestDifference =
            std::max(largestDifference, std::abs(mix[i] - tone->samples[i] * MixBus::kHeadroom));
    EXPECT_LT(largestDifference, 1e-6f);
    EXPECT_EQ(Peak(mix, tone->samples.size()), 0.0f) << "and ends with its clip";
    EXPECT_EQ(device().mixBus()->limiter().SamplesOverCeiling(), 0);
}

TEST_F(MixFixture, LoopsWrapStopsSilenceAndOtherSampleRatesKeepTheirLength) {
    loop->clip = Tone(0.5f, 0.1f);
    loop->Play();
    t.StepSeconds(0.5);
    // The length of the mix so far is also the index at which the next sound will begin.
    const size_t stopped = device().RecordedMix().size();
    EXPECT_GT(Peak(device().RecordedMix(), stopped - 1000), 0.2f) << "still sounding after five lengths";
    loop->Stop();

    // A clip at half the mix's rate lasts as long in seconds, so twice as many samples of the mix.
    const auto slow = Tone(0.5f, 0.2f, MixBus::kSampleRate / 2);
    effects->PlayOneShot(slow);
    t.StepSeconds(0.3);
    const std::vector<float>& mix = device().RecordedMix();
    const size_t started = stopped;
    const size_t length = 2 * slow->samples.size();
    // Looks at a stretch of samples because a sine passes through zero, and keeps 10 samples clear
    // of the expected end on both sides. The silence after it also shows that the stopped loop is
    // gone.
    EXPECT_GT(Peak(mix, started + length - 500, started + length - 10), 0.2f);
    EXPECT_EQ(Peak(mix, started + length + 10), 0.0f);
}

// After a peak the limiter lets go smoothly, and then a quiet sound passes exactly again.
TEST(PeakLimiter, RecoversSmoothlyAfterAPeakAndThenPassesQuietSoundsExactly) {
    PeakLimiter limiter(static_cast<float>(MixBus::kSampleRate));
    EXPECT_EQ(limiter.Process(0.5f), 0.5f);
    EXPECT_NEAR(limiter.Process(3.0f), PeakLimiter::kCeiling, 1e-6f) << "caught on the very sample";
    // Read straight after the peak, so that the first step of the recovery counts towards the
    // largest rise too.
    float lastGain = limiter.Gain();
    float largestRise = 0.0f;
    for (int i = 0; i < 2 * MixBus::kSampleRate; ++i) {
        const float out = limiter.Process(i % 2 ? 0.5f : -0.5f);
        EXPECT_LE(std::abs(out), 0.5f);
        largestRise = std::max(largestRise, limiter.Gain() - lastGain);
        lastGain = limiter.Gain();
    }
    EXPECT_LT(largestRise, 1e-3f) << "no step a listener would hear as a click";
    // Two seconds must bring the gain back to exactly 1, not merely close to it, or the quiet
    // sample below would come out altered.
    EXPECT_EQ(limiter.Gain(), 1.0f);
    EXPECT_EQ(limiter.Process(-0.5f), -0.5f);
}

}  // namespace
