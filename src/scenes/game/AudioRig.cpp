#include "scenes/game/AudioRig.h"

#include <string>
#include <vector>

#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "scenes/SoundBank.h"
#include "scenes/game/MusicWhenReady.h"

AudioManager& AudioRig::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                              std::string_view musicTrack) {
    GameObject& object = scene.CreateObject("AudioManager");
    AudioSource& effects = object.AddComponent<AudioSource>();
    effects.playOnAwake = false;
    AudioSource& music = object.AddComponent<AudioSource>();
    music.playOnAwake = false;
    music.loop = true;
    music.volume = kMusicVolume;

    AudioManager& manager = object.AddComponent<AudioManager>();
    manager.audioSrc = &effects;
    manager.musicSrc = &music;
    if (!sounds) return manager;
    const SoundBank& bank = *sounds;
    if (AudioManager::Clip track = bank.FindIfReady(musicTrack)) {
        manager.music = {track};
    } else if (bank.Holds(musicTrack)) {
        // Still being made: the scene shows meanwhile and the music starts once it is there.
        MusicWhenReady& later = object.AddComponent<MusicWhenReady>();
        later.manager = &manager;
        later.sounds = sounds;
        later.track = std::string(musicTrack);
    }
    const std::vector<AudioManager::Clip> attacks = bank.Attack();
    if (attacks.size() >= 2) {
        manager.playerAttack1 = attacks[0];
        manager.playerAttack2 = attacks[1];
    }
    manager.playerEat = bank.Eat();
    manager.levelUp = bank.LevelUp();
    manager.hitBush = bank.HitBush();
    manager.playerDead = bank.Death();
    manager.ketupat = bank.Ketupat();
    manager.uiButton = bank.Button();
    manager.playerFull = bank.Full();
    manager.coins = bank.Coins();
    manager.playerHurt = bank.Hurt();
    manager.playerWalk = bank.Walk();
    return manager;
}
