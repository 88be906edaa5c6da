#include "scenes/SoundBank.h"

#include <utility>

#include "scenes/SynthEffects.h"
#include "scenes/SynthMusic.h"

SoundBank::SoundBank(std::vector<AudioClip> clips) : clips_(std::move(clips)) {}

std::shared_ptr<const SoundBank> SoundBank::Build() {
    std::vector<AudioClip> clips;
    for (int i = 0; i < SynthEffects::kWalkVariants; ++i) clips.push_back(SynthEffects::Walk(i));
    for (int i = 0; i < SynthEffects::kAttackVariants; ++i) clips.push_back(SynthEffects::Attack(i));
    for (int i = 0; i < SynthEffects::kHurtVariants; ++i) clips.push_back(SynthEffects::Hurt(i));
    for (int i = 0; i < SynthEffects::kCoinVariants; ++i) clips.push_back(SynthEffects::Coin(i));
    clips.push_back(SynthEffects::Eat());
    clips.push_back(SynthEffects::LevelUp());
    clips.push_back(SynthEffects::HitBush());
    clips.push_back(SynthEffects::Death());
    clips.push_back(SynthEffects::Ketupat());
    clips.push_back(SynthEffects::Button());
    clips.push_back(SynthMusic::Menu());
    clips.push_back(SynthMusic::Game());
    return std::shared_ptr<const SoundBank>(new SoundBank(std::move(clips)));
}

const AudioClip* SoundBank::Find(std::string_view name) const {
    for (const AudioClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::vector<const AudioClip*> SoundBank::StartingWith(std::string_view stem) const {
    std::vector<const AudioClip*> variants;
    for (const AudioClip& clip : clips_) {
        if (clip.name.starts_with(stem)) variants.push_back(&clip);
    }
    return variants;
}

std::vector<const AudioClip*> SoundBank::Walk() const {
    return StartingWith("walk");
}
std::vector<const AudioClip*> SoundBank::Attack() const {
    return StartingWith("attack");
}
std::vector<const AudioClip*> SoundBank::Hurt() const {
    return StartingWith("hurt");
}
std::vector<const AudioClip*> SoundBank::Coins() const {
    return StartingWith("coin");
}
std::vector<const AudioClip*> SoundBank::Music() const {
    return {&MusicMenu(), &MusicGame()};
}
