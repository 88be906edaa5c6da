#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// Every sound and music track of the game, synthesized once at start-up; nothing is read from
// files. Clips are shared and immutable, handed out as the audio sources take them.
//
// Clip names: "walk1".."walk3", "attack1", "attack2", "hurt1".."hurt3", "coin1".."coin3", "eat",
// "levelup", "hitBush", "death", "ketupat", "button", "full", "cardFlip", "cardShuffle", "fogRumble", the
// enemies' and traps' "enemyStrike", "enemyShot", "enemyDeath", "spike", "arrow", "flame", and
// "musicMenu", "musicGame".
class SoundBank {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    static std::shared_ptr<const SoundBank> Build();

    // Empty for a name the bank does not hold.
    Clip Find(std::string_view name) const;
    const std::vector<Clip>& Clips() const { return clips_; }

    // The variants of the sounds that come in several.
    std::vector<Clip> Walk() const { return StartingWith("walk"); }
    std::vector<Clip> Attack() const { return StartingWith("attack"); }
    std::vector<Clip> Hurt() const { return StartingWith("hurt"); }
    std::vector<Clip> Coins() const { return StartingWith("coin"); }
    // The menu track, then the game track.
    std::vector<Clip> Music() const { return {MusicMenu(), MusicGame()}; }

    Clip Eat() const { return Find("eat"); }
    Clip LevelUp() const { return Find("levelup"); }
    Clip HitBush() const { return Find("hitBush"); }
    Clip Death() const { return Find("death"); }
    Clip Ketupat() const { return Find("ketupat"); }
    Clip Button() const { return Find("button"); }
    Clip Full() const { return Find("full"); }
    Clip CardFlip() const { return Find("cardFlip"); }
    Clip CardShuffle() const { return Find("cardShuffle"); }
    Clip FogRumble() const { return Find("fogRumble"); }
    Clip MusicMenu() const { return Find("musicMenu"); }
    Clip MusicGame() const { return Find("musicGame"); }

private:
    explicit SoundBank(std::vector<Clip> clips);

    std::vector<Clip> StartingWith(std::string_view stem) const;

    std::vector<Clip> clips_;
};
