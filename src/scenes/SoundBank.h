#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "scenes/ClipCache.h"

// Every sound and music track of the game, synthesized by the game itself. Clips are shared and
// immutable, handed out as the audio sources take them. A clip is made at most once, by whichever
// asks for it first: the bank's worker or a caller, who then waits for it, so every clip asked for
// is there and the same whoever made it. A bank given a ClipCache reads the clips it kept at an
// earlier launch instead of making them, and keeps those it makes.
//
// Clip names: "walk1".."walk3", "attack1", "attack2", "hurt1".."hurt3", "coin1".."coin3", "eat",
// "levelup", "hitBush", "death", "ketupat", "button", "full", "cardFlip", "cardShuffle", "fogRumble", the
// enemies' and traps' "enemyStrike", "enemyShot", "enemyDeath", "spike", "arrow", "flame", the
// bought characters' hops "hopFox1".."hopWizard3", and "musicMenu", "musicGame".
class SoundBank {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    // Every clip made before it returns.
    static std::shared_ptr<const SoundBank> Build();
    // Every clip made on worker threads in the background, the clicks and the menu music first,
    // so it returns at once; where there are no threads, each clip at its first use. A cache
    // folder keeps the clips between launches; empty keeps none.
    static std::shared_ptr<const SoundBank> Start(const std::string& cacheFolder = {});

    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Empty for a name the bank does not hold; waits while the clip is being made.
    Clip Find(std::string_view name) const;
    // Empty too while a worker has yet to make the clip: for a caller that would rather not wait.
    Clip FindIfReady(std::string_view name) const;
    // The variants by stem as FindIfReady gives each, so the count is right from the start.
    std::vector<Clip> VariantsIfReady(std::string_view stem) const;
    bool Holds(std::string_view name) const { return Named(name) != nullptr; }
    // Every clip, in the bank's order.
    std::vector<Clip> Clips() const;

    // The variants of the sounds that come in several.
    std::vector<Clip> Walk() const { return StartingWith("walk"); }
    std::vector<Clip> Attack() const { return StartingWith("attack"); }
    std::vector<Clip> Hurt() const { return StartingWith("hurt"); }
    std::vector<Clip> Coins() const { return StartingWith("coin"); }
    // The variants of any sound by the stem of their names, such as a character's hops.
    std::vector<Clip> Variants(std::string_view stem) const { return StartingWith(stem); }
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

    // What making the clips cost, in milliseconds per group of them, such as
    // "clicks 1 ms, effects 30 ms, ...", how many the workers made and how many were read from the
    // cache; it waits for them all.
    std::string SynthesisSummary() const;
    // How many clips were read from the cache rather than made; it waits for them all.
    int ReadFromCache() const;

private:
    struct Entry;

    explicit SoundBank(std::optional<ClipCache> cache = std::nullopt);

    Entry* Named(std::string_view name) const;
    // Makes the entry's clip unless it is made, or waits while another thread makes it.
    const Clip& Made(Entry& entry, bool byWorker = false) const;
    AudioClip MakeOrRead(Entry& entry) const;
    // Once every clip is there: the cache keeps this bank's clips and no others.
    void ForgetOtherClips() const;
    void MakeInBackground(int lane);
    std::vector<Clip> StartingWith(std::string_view stem) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::optional<ClipCache> cache_;
    mutable std::atomic<size_t> made_{0};
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};
