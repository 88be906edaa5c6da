/*
 * Checks how audio sources turn play, stop, enable and mixer calls into voices on a headless
 * device that records what was started. Loading the fixture's scene already starts the looping
 * theme, so the first entry of the record belongs to it and effects come after. Stepping the app
 * then moves time on, which ends single plays and carries a new mixer level to a running loop. The
 * last test needs no scene and drives a mixer alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "support/TestApp.h"

namespace {

// The samples are all zero because the tests look at names, volumes and lengths, not at the sound;
// 0.2 seconds gives a fifth of the clip's sample rate in samples.
std::shared_ptr<const AudioClip> MakeClip(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.0f);
    return clip;
}

// Asks the app anew on each call, so it also finds a device put in later by SetAudioDevice. The
// reference cast throws std::bad_cast if the app holds another kind of device.
HeadlessAudioDevice& Device(TestApp& t) {
    return dynamic_cast<HeadlessAudioDevice&>(t.app().audio());
}

struct AudioFixture : ::testing::Test {
    TestApp t;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
    std::shared_ptr<const AudioClip> coin = MakeClip("coin", 0.2f);
    std::shared_ptr<const AudioClip> theme = MakeClip("theme", 2.0f);

    void SetUp() override {
        t.Load([&](Scene& scene) {
            GameObject& manager = scene.CreateObject("Audio");
            effects = &manager.AddComponent<AudioSource>();
            effects->playOnAwake = false;
            // The music keeps the default playOnAwake, which is what starts the theme during the
            // load.
            music = &manager.AddComponent<AudioSource>();
            music->clip = theme;
            music->loop = true;
            music->volume = 0.5f;
        });
    }
};

TEST_F(AudioFixture, RecordsOverlappingOneShotsAndALoopOnUnscaledTime) {
    ASSERT_EQ(Device(t).Played().size(), 1u);
    const HeadlessAudioDevice::PlayedSound& started = Device(t).Played()[0];
    EXPECT_EQ(started.clip, "theme");
    EXPECT_TRUE(started.loop);
    EXPECT_FLOAT_EQ(started.volume, 0.5f);
    EXPECT_TRUE(Device(t).IsLooping("theme"));

    t.app().time().SetTimeScale(0.0f);  // sounds keep real time while the game is frozen
    // Thirty steps of 1/60 second make the 0.5 seconds at which the first coin is expected.
    t.Step(30);
    effects->PlayOneShot(coin, 0.8f);
    effects->PlayOneShot(coin);
    ASSERT_EQ(Device(t).CountOf("coin"), 2);
    const HeadlessAudioDevice::PlayedSound& first = Device(t).Played()[1];
    EXPECT_FALSE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    EXPECT_NEAR(first.time, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(Device(t).Played()[2].volume, 1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying()) << "one-shots do not occupy the source";

    music->Stop();
    EXPECT_FALSE(Device(t).IsLooping("theme"));
    EXPECT_FALSE(music->isPlaying());
    Device(t).Clear();
    EXPECT_TRUE(Device(t).Played().empty());
}

TEST_F(AudioFixture, SinglePlayEndsAfterTheClipAndANewPlayReplacesTheVoice) {
    effects->clip = coin;
    effects->Play();
    EXPECT_TRUE(effects->isPlaying());
    t.StepSeconds(0.25);
    EXPECT_FALSE(effects->isPlaying());

    music->clip = MakeClip("other", 1.0f);
    music->Play();
    EXPECT_FALSE(Device(t).IsLooping("theme"));
    EXPECT_TRUE(Device(t).IsLooping("other"));
}

TEST_F(AudioFixture, DisablingOrDestroyingTheSourceStopsItsLoop) {
    music->SetEnabled(false);
    EXPECT_FALSE(Device(t).IsLooping("theme"));
    music->SetEnabled(true);  // plays on enable again
    EXPECT_TRUE(Device(t).IsLooping("theme"));
    // The loop is checked only after a step, so the test does not ask that Destroy silence it
    // within the call.
    t.scene().Destroy(music->gameObject());
    t.Step();
    EXPECT_FALSE(Device(t).IsLooping("theme"));
}

// The effects source never got a clip, so both calls have nothing to play and the record keeps
// just the theme's entry.
TEST_F(AudioFixture, EmptyClipsPlayNothing) {
    effects->PlayOneShot(nullptr);
    effects->Play();
    EXPECT_EQ(Device(t).Played().size(), 1u);
    EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioFixture, MixerVolumeInDecibelsScalesWhatSourcesSend) {
    AudioMixer& mixer = t.app().mixer();
    float decibels = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("MyExposedParam", decibels));
    EXPECT_FLOAT_EQ(decibels, 0.0f);

    ASSERT_TRUE(mixer.SetFloat("MyExposedParam", -20.0f));
    effects->PlayOneShot(coin);
    // -20 dB is a gain of 10^(-20/20) = 0.1: the coin at volume 1 is recorded at 0.1, and the
    // theme at 0.5 drops to 0.05.
    EXPECT_NEAR(Device(t).Played().back().volume, 0.1f, 1e-6);
    t.Step();  // the playing loop follows the new level
    EXPECT_NEAR(Device(t).VoiceVolume(1), 0.05f, 1e-6);

    // By the formula -80 dB would still leave a gain of 0.0001; the bottom of the range has to be
    // exact silence instead.
    ASSERT_TRUE(mixer.SetFloat("MyExposedParam", -80.0f));
    effects->PlayOneShot(coin);
    EXPECT_EQ(Device(t).Played().back().volume, 0.0f);
}

TEST_F(AudioFixture, PlayCountsSurviveClearingTheRecordAndAChangeOfDevice) {
    effects->PlayOneShot(coin);
    effects->clip = coin;
    effects->Play();
    Device(t).Clear();
    // As when the windowed run hands its sound card back to a recorder at the end.
    t.app().SetAudioDevice(std::make_unique<HeadlessAudioDevice>(t.app().time()));
    effects->PlayOneShot(coin);
    // One one-shot and one Play before the change of device and one one-shot after it make three.
    EXPECT_EQ(t.app().audio().Counts().Of("coin"), 3);
    EXPECT_EQ(t.app().audio().Counts().Of("theme"), 1);
    EXPECT_EQ(t.app().audio().Counts().Of("never"), 0);
}

TEST(AudioMixer, ParametersKeepTheirRangeAndRefuseBadInput) {
    AudioMixer mixer;
    float value = 0.0f;
    // Values outside -80 to 0 dB are accepted but clamped, so 12 reads back as 0 and -500 as -80.
    EXPECT_TRUE(mixer.SetFloat("MyExposedParam", 12.0f));
    mixer.GetFloat("MyExposedParam", value);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MyExposedParam", -500.0f));
    mixer.GetFloat("MyExposedParam", value);
    EXPECT_EQ(value, -80.0f);

    EXPECT_FALSE(mixer.SetFloat("MyExposedParam", std::nanf("")));
    mixer.GetFloat("MyExposedParam", value);
    EXPECT_EQ(value, -80.0f) << "a value that is not a number changes nothing";

    // A value no parameter holds shows that a failed GetFloat leaves its output alone.
    value = 3.0f;
    EXPECT_FALSE(mixer.SetFloat("Missing", 1.0f));
    EXPECT_FALSE(mixer.GetFloat("Missing", value));
    EXPECT_EQ(value, 3.0f);

    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(AudioMixer::DecibelsToGain(-6.0206f), 0.5f, 1e-4);
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f);
}

}  // namespace
