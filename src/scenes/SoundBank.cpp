/*
 * Holds a fixed list of named clips, each with the function that makes it, and turns an entry into
 * a clip on demand. Clips are made only through Made, whose call_once lets workers and callers
 * race for an entry without making it twice. The constructor fills the list and nothing adds to it
 * later, so threads can walk it without a lock.
 */
#include "scenes/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "core/StdCompat.h"
#include "synth/SynthBuffer.h"
#include "synth/SynthEffects.h"
#include "synth/SynthHazards.h"
#include "synth/SynthHops.h"
#include "synth/SynthMusic.h"

namespace {

constexpr const char* kClicks = "clicks";
constexpr const char* kMenuMusic = "menu music";
constexpr const char* kEffects = "effects";
constexpr const char* kHazards = "hazards";
constexpr const char* kGameMusic = "game music";

// Which worker makes a group: the music tracks (the longest to make) on one, the rest on another,
// which makes the clicks first, so the menu has them at once.
enum class Lane { kMusic, kEffects };

// Compares addresses, not text, which works because entries are given the constants above; a group
// passed as a fresh literal could land in the effects lane.
Lane LaneOf(const char* group) {
    if (group == kMenuMusic || group == kGameMusic) return Lane::kMusic;
    return Lane::kEffects;
}

bool FirstInItsLane(const char* group) {
    return group == kClicks || group == kMenuMusic;
}

}  // namespace

// One clip with its maker and bookkeeping. The plain fields from clip down are written inside
// Made's call_once, so read them only after Made has returned for the entry; ready is atomic
// because FindIfReady looks at it without waiting.
struct SoundBank::Entry {
    std::string name;
    const char* group;
    std::function<AudioClip()> make;
    std::once_flag once;
    Clip clip;
    std::atomic<bool> ready{false};
    double milliseconds = 0.0;
    bool byWorker = false;
    bool fromCache = false;
};

SoundBank::SoundBank(std::optional<ClipCache> cache) : cache_(std::move(cache)) {
    auto add = [this](std::string name, const char* group, std::function<AudioClip()> make) {
        entries_.push_back(std::make_unique<Entry>());
        Entry& entry = *entries_.back();
        entry.name = std::move(name);
        entry.group = group;
        entry.make = std::move(make);
    };
    // Names count from 1 and makers from 0: with a count of 3, "walk" gives walk1 to walk3 from
    // make(0) to make(2).
    auto addVariants = [&](const char* stem, int count, AudioClip (*make)(int)) {
        for (int i = 0; i < count; ++i)
            add(stem + std::to_string(i + 1), kEffects, [make, i] { return make(i); });
    };
    addVariants("walk", SynthEffects::kWalkVariants, &SynthEffects::Walk);
    addVariants("attack", SynthEffects::kAttackVariants, &SynthEffects::Attack);
    addVariants("hurt", SynthEffects::kHurtVariants, &SynthEffects::Hurt);
    addVariants("coin", SynthEffects::kCoinVariants, &SynthEffects::Coin);
    add("eat", kEffects, &SynthEffects::Eat);
    add("levelup", kEffects, &SynthEffects::LevelUp);
    add("hitBush", kEffects, &SynthEffects::HitBush);
    add("death", kEffects, &SynthEffects::Death);
    add("ketupat", kEffects, &SynthEffects::Ketupat);
    add("button", kClicks, &SynthEffects::Button);
    add("full", kEffects, &SynthEffects::Full);
    add("cardFlip", kEffects, &SynthEffects::CardFlip);
    add("cardShuffle", kEffects, &SynthEffects::CardShuffle);
    add("fogRumble", kEffects, &SynthEffects::FogRumble);
    add("enemyStrike", kHazards, &SynthHazards::EnemyStrike);
    add("enemyShot", kHazards, &SynthHazards::EnemyShot);
    add("enemyDeath", kHazards, &SynthHazards::EnemyDeath);
    add("spike", kHazards, &SynthHazards::Spike);
    add("arrow", kHazards, &SynthHazards::Arrow);
    add("flame", kHazards, &SynthHazards::Flame);
    for (const SynthHops::Named& hops : SynthHops::Voices()) {
        for (int i = 0; i < SynthHops::kVariants; ++i)
            add(hops.stem + std::to_string(i + 1), kEffects,
                [voice = hops.voice, i] { return SynthHops::Hop(voice, i); });
    }
    add("musicMenu", kMenuMusic, &SynthMusic::Menu);
    add("musicGame", kGameMusic, &SynthMusic::Game);
}

// The flag stops each worker before its next entry, but a clip already being made is finished
// first, so this can block for that long. The join is needed because the workers use the bank
// through a raw pointer.
SoundBank::~SoundBank() {
    stopping_ = true;
    for (std::thread& worker : workers_) worker.join();
}

std::shared_ptr<const SoundBank> SoundBank::Build() {
    std::shared_ptr<SoundBank> bank(new SoundBank());
    for (const std::unique_ptr<Entry>& entry : bank->entries_) bank->Made(*entry);
    return bank;
}

std::shared_ptr<const SoundBank> SoundBank::Start(const std::string& cacheFolder) {
    std::shared_ptr<SoundBank> bank(
        new SoundBank(cacheFolder.empty() ? std::nullopt : std::optional<ClipCache>(ClipCache(cacheFolder))));
    if constexpr (compat::kHasThreads) {
        for (const Lane lane : {Lane::kMusic, Lane::kEffects}) {
            // A shared pointer here would keep the bank alive until its workers ended, and the
            // destructor that joins them could then run on one of them.
            bank->workers_.emplace_back(
                [raw = bank.get(), lane] { raw->MakeInBackground(static_cast<int>(lane)); });
        }
    }
    return bank;
}

// Walks the list twice, the lane's urgent group first. In the effects lane the first pass makes
// only "button" and the second the effects and hazards; in the music lane it is musicMenu, then
// musicGame.
void SoundBank::MakeInBackground(int lane) {
    for (const bool first : {true, false}) {
        for (const std::unique_ptr<Entry>& entry : entries_) {
            if (stopping_) return;
            if (static_cast<int>(LaneOf(entry->group)) == lane && FirstInItsLane(entry->group) == first)
                Made(*entry, true);
        }
    }
}

// Made calls this only when there is a cache, so cache_ is dereferenced unchecked. It runs inside
// the last entry's call_once, so calling Made on that entry from here would deadlock.
void SoundBank::ForgetOtherClips() const {
    std::vector<std::string> names;
    for (const std::unique_ptr<Entry>& entry : entries_) names.push_back(entry->name);
    cache_->KeepOnly(names, static_cast<int>(SynthBuffer::kSampleRate));
}

AudioClip SoundBank::MakeOrRead(Entry& entry) const {
    constexpr int kSampleRate = static_cast<int>(SynthBuffer::kSampleRate);
    if (cache_) {
        if (std::optional<AudioClip> kept = cache_->Read(entry.name, kSampleRate)) {
            entry.fromCache = true;
            return std::move(*kept);
        }
    }
    AudioClip clip = entry.make();
    if (cache_) cache_->Write(clip);
    return clip;
}

// Latecomers wait in call_once for the thread at work, then get the same clip. If the work throws,
// the once stays open and the next caller tries again.
const SoundBank::Clip& SoundBank::Made(Entry& entry, bool byWorker) const {
    std::call_once(entry.once, [this, &entry, byWorker] {
        entry.byWorker = byWorker;
        const auto start = std::chrono::steady_clock::now();
        entry.clip = std::make_shared<const AudioClip>(MakeOrRead(entry));
        entry.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // Set after the clip, so a thread that sees ready also sees the finished clip.
        entry.ready = true;
        // An entry is counted once at most, so the total is reached a single time, whichever
        // thread makes the last clip.
        if (++made_ == entries_.size() && cache_) ForgetOtherClips();
    });
    return entry.clip;
}

SoundBank::Entry* SoundBank::Named(std::string_view name) const {
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->name == name) return entry.get();
    }
    return nullptr;
}

SoundBank::Clip SoundBank::Find(std::string_view name) const {
    Entry* entry = Named(name);
    return entry ? Made(*entry) : nullptr;
}

SoundBank::Clip SoundBank::FindIfReady(std::string_view name) const {
    Entry* entry = Named(name);
    if (!entry) return nullptr;
    // Without threads no worker would ever set ready, so there the clip is made now.
    if (compat::kHasThreads && !entry->ready) return nullptr;
    return Made(*entry);
}

std::vector<SoundBank::Clip> SoundBank::Clips() const {
    std::vector<Clip> clips;
    for (const std::unique_ptr<Entry>& entry : entries_) clips.push_back(Made(*entry));
    return clips;
}

std::vector<SoundBank::Clip> SoundBank::VariantsIfReady(std::string_view stem) const {
    std::vector<Clip> variants;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        // An unfinished clip leaves an empty slot: with only walk2 missing, "walk" gives three
        // entries, the second null.
        if (entry->name.starts_with(stem)) variants.push_back(FindIfReady(entry->name));
    }
    return variants;
}

int SoundBank::ReadFromCache() const {
    int read = 0;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        // fromCache means nothing until the clip is there, so Made comes first.
        Made(*entry);
        read += entry->fromCache ? 1 : 0;
    }
    return read;
}

std::vector<SoundBank::Clip> SoundBank::StartingWith(std::string_view stem) const {
    std::vector<Clip> variants;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        if (entry->name.starts_with(stem)) variants.push_back(Made(*entry));
    }
    return variants;
}

std::string SoundBank::SynthesisSummary() const {
    std::vector<std::pair<const char*, double>> groups;
    double total = 0.0;
    int byWorker = 0;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        Made(*entry);
        // Looked up each time because a group's entries need not be adjacent: "button" sits among
        // the effects. Groups are listed in the order of their first entry.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& known) { return known.first == entry->group; });
        if (group == groups.end()) group = groups.insert(group, {entry->group, 0.0});
        group->second += entry->milliseconds;
        total += entry->milliseconds;
        byWorker += entry->byWorker ? 1 : 0;
    }
    std::string summary;
    char part[96];
    for (const auto& [group, milliseconds] : groups) {
        std::snprintf(part, sizeof part, "%s%s %.0f ms", summary.empty() ? "" : ", ", group, milliseconds);
        summary += part;
    }
    // ReadFromCache does not wait here, since the loop above has been through each clip.
    std::snprintf(part, sizeof part,
                  "; %.0f ms in all, %d of %zu clips made in the background, %d read from the cache", total,
                  byWorker, entries_.size(), ReadFromCache());
    return summary + part;
}
