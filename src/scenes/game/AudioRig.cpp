/*
 * Wires the scene's audio object: two sources, the manager that uses them, and the bank's clips in
 * the manager's fields. Music and effects are each judged ready or still being made, and if either
 * is pending a helper component on the same object is given the manager, the bank and what is left
 * to fetch.
 */
#include "scenes/game/AudioRig.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/SoundBank.h"
#include "scenes/game/SoundsWhenReady.h"

AudioManager& AudioRig::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                              std::string_view musicTrack, Effects effects) {
    GameObject& object = scene.CreateObject("AudioManager");
    AudioSource& effectsSource = object.AddComponent<AudioSource>();
    effectsSource.playOnAwake = false;
    AudioSource& music = object.AddComponent<AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    music.volume = kMusicVolume;

    AudioManager& manager = object.AddComponent<AudioManager>();
    manager.audioSrc = &effectsSource;
    manager.musicSrc = &music;
    // Without a bank the manager is still returned with both sources set, and simply gets no
    // clips.
    if (!sounds) return manager;
    const SoundBank& bank = *sounds;
    // Later means held but not made yet. A track the bank does not hold is neither later nor
    // taken, so nothing waits for it.
    const bool musicLater = !bank.FindIfReady(musicTrack) && bank.Holds(musicTrack);
    if (!musicLater && bank.Holds(musicTrack)) manager.music = {bank.Find(musicTrack)};
    const bool effectsLater = !TakeEffects(manager, bank, effects == Effects::kAsTheyAreMade);
    if (musicLater || effectsLater) {
        // Still being made: the scene shows meanwhile and takes them once they are there.
        SoundsWhenReady& later = object.AddComponent<SoundsWhenReady>();
        later.manager = &manager;
        later.sounds = sounds;
        // The track is left unset unless the music is pending, so a helper added for the effects
        // alone has no track name.
        if (musicLater) later.track = std::string(musicTrack);
        later.effectsPending = effectsLater;
    }
    return manager;
}

bool AudioRig::TakeEffects(AudioManager& manager, const SoundBank& bank, bool onlyReady) {
    bool complete = true;
    const auto clip = [&](std::string_view name) {
        AudioManager::Clip found = onlyReady ? bank.FindIfReady(name) : bank.Find(name);
        // A name the bank does not hold counts as complete, or the result could never become true.
        // The clip is fetched before the flag is looked at, so one missing sound does not keep the
        // later ones from being taken.
        complete = complete && (found || !bank.Holds(name));
        return found;
    };
    const auto variants = [&](std::string_view stem) {
        std::vector<AudioManager::Clip> found = onlyReady ? bank.VariantsIfReady(stem) : bank.Variants(stem);
        // An empty list also passes, since all_of is true for no elements.
        complete = complete && std::all_of(found.begin(), found.end(), [](const auto& one) { return one; });
        return found;
    };
    const std::vector<AudioManager::Clip> attacks = variants("attack");
    // Two variants are needed to fill the two places; with fewer, both keep what they had.
    if (attacks.size() >= 2) {
        manager.playerAttack1 = attacks[0];
        manager.playerAttack2 = attacks[1];
    }
    manager.playerEat = clip("eat");
    manager.levelUp = clip("levelup");
    manager.hitBush = clip("hitBush");
    manager.playerDead = clip("death");
    manager.ketupat = clip("ketupat");
    manager.uiButton = clip("button");
    manager.playerFull = clip("full");
    manager.coins = variants("coin");
    manager.playerHurt = variants("hurt");
    manager.playerWalk = variants("walk");
    return complete;
}
