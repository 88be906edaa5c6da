#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"

// Every sound and music track of the game, synthesized once at start-up; nothing is read from
// files. The bank is immutable and shared: audio sources keep plain pointers to its clips, so
// keep the bank alive as long as anything may play them.
//
// Clip names: "walk1".."walk3", "attack1", "attack2", "hurt1".."hurt3", "coin1".."coin3", "eat",
// "levelup", "hitBush", "death", "ketupat", "button", "musicMenu", "musicGame".
class SoundBank {
public:
    static std::shared_ptr<const SoundBank> Build();

    // nullptr for a name the bank does not hold.
    const AudioClip* Find(std::string_view name) const;
    const std::vector<AudioClip>& Clips() const { return clips_; }

    // The variants of the sounds that come in several.
    std::vector<const AudioClip*> Walk() const;
    std::vector<const AudioClip*> Attack() const;
    std::vector<const AudioClip*> Hurt() const;
    std::vector<const AudioClip*> Coins() const;
    // The menu track, then the game track.
    std::vector<const AudioClip*> Music() const;

    const AudioClip& Eat() const { return Named("eat"); }
    const AudioClip& LevelUp() const { return Named("levelup"); }
    const AudioClip& HitBush() const { return Named("hitBush"); }
    const AudioClip& Death() const { return Named("death"); }
    const AudioClip& Ketupat() const { return Named("ketupat"); }
    const AudioClip& Button() const { return Named("button"); }
    const AudioClip& MusicMenu() const { return Named("musicMenu"); }
    const AudioClip& MusicGame() const { return Named("musicGame"); }

private:
    explicit SoundBank(std::vector<AudioClip> clips);

    // For the names Build always makes.
    const AudioClip& Named(std::string_view name) const { return *Find(name); }
    std::vector<const AudioClip*> StartingWith(std::string_view stem) const;

    std::vector<AudioClip> clips_;
};
