/*
 * Checks which clips an audio manager plays, that absent clips stay silent, and which manager
 * `AudioManager::Instance` hands out when a scene holds two or a new scene brings its own. The
 * tests build managers inside a scene, step the app so that they start, and then read what the
 * headless device recorded, by clip name. Where calls are counted, the record is cleared after
 * that first step, so sounds from the start-up do not count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/AudioManager.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "support/TestApp.h"

namespace {

// The recorder tells clips apart by name alone, so the names must differ within a test; the 441
// samples are plain silence.
AudioManager::Clip MakeClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(441, 0.0f);
    return clip;
}

// A manager on its own object with an effects source, a looping music source and named clips.
AudioManager& AddManager(Scene& scene, const std::string& musicName) {
    GameObject& object = scene.CreateObject("AudioManager");
    auto& effects = object.AddComponent<AudioSource>();
    effects.playOnAwake = false;
    auto& musicSource = object.AddComponent<AudioSource>();
    musicSource.playOnAwake = false;
    musicSource.loop = true;
    auto& manager = object.AddComponent<AudioManager>();
    manager.audioSrc = &effects;
    manager.musicSrc = &musicSource;
    manager.music = {MakeClip(musicName)};
    // The clips not filled in here (ketupat, button and coin) keep their defaults; the test for
    // empty clips depends on that, so adding them would break it.
    manager.playerAttack1 = MakeClip("attack1");
    manager.playerAttack2 = MakeClip("attack2");
    manager.playerDead = MakeClip("death");
    manager.playerHurt = {MakeClip("hurt1"), MakeClip("hurt2"), MakeClip("hurt3")};
    return manager;
}

// The cast is to a reference, so an app running on another device throws std::bad_cast here
// instead of handing back null.
HeadlessAudioDevice& Recorder(TestApp& t) {
    return dynamic_cast<HeadlessAudioDevice&>(t.app().audio());
}

TEST(AudioManager, AttackSoundDrawsBothClipsAboutEvenly) {
    TestApp t;
    AudioManager* manager = nullptr;
    t.Load([&](Scene& scene) { manager = &AddManager(scene, "musicGame"); });
    t.Step();
    Recorder(t).Clear();
    constexpr int kCalls = 2000;
    for (int i = 0; i < kCalls; ++i) manager->PlayAttackSound();
    const int first = Recorder(t).CountOf("attack1");
    const int second = Recorder(t).CountOf("attack2");
    EXPECT_EQ(first + second, kCalls);
    // An even draw gives about 1000 of each; the bound of 800 lies some nine standard deviations
    // (about 22 each) below that, so chance alone will not fail the test.
    EXPECT_GT(first, kCalls * 2 / 5);
    EXPECT_GT(second, kCalls * 2 / 5);
}

TEST(AudioManager, EmptyClipsPlayNothing) {
    TestApp t;
    AudioManager* manager = nullptr;
    t.Load([&](Scene& scene) { manager = &AddManager(scene, "musicGame"); });
    t.Step();
    Recorder(t).Clear();
    manager->PlayKetupatSound();
    manager->PlayButtonSound();
    manager->PlaySound(nullptr);
    manager->PlayCoinSound();  // no coin variants in this scene
    EXPECT_TRUE(Recorder(t).Played().empty());
    EXPECT_TRUE(t.app().log().Lines().empty());
}

TEST(AudioManager, FirstManagerServesAndEveryManagerStartsMusic) {
    TestApp t;
    AudioManager* first = nullptr;
    AudioManager* second = nullptr;
    t.Load([&](Scene& scene) {
        first = &AddManager(scene, "musicA");
        second = &AddManager(scene, "musicB");
    });
    t.Step();
    // The second manager does not displace the first, yet its own music still loops beside it.
    EXPECT_EQ(AudioManager::Instance.Get(), first);
    EXPECT_TRUE(Recorder(t).IsLooping("musicA"));
    EXPECT_TRUE(Recorder(t).IsLooping("musicB"));
    (void)second;
}

TEST(AudioManager, NextSceneManagerTakesOverAfterALoad) {
    TestApp t;
    AudioManager* old = nullptr;
    AudioManager* fresh = nullptr;
    t.Load([&](Scene& scene) { old = &AddManager(scene, "musicMenu"); }, "Menu");
    t.Step();
    EXPECT_EQ(AudioManager::Instance.Get(), old);

    t.app().RegisterScene(1, "Game", [&](Scene& scene) { fresh = &AddManager(scene, "musicGame"); });
    t.app().LoadScene("Game");
    t.Step(2);
    EXPECT_EQ(AudioManager::Instance.Get(), fresh);
    EXPECT_TRUE(Recorder(t).IsLooping("musicGame"));
    EXPECT_FALSE(Recorder(t).IsLooping("musicMenu"));
}

}  // namespace
