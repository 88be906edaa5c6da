#include "scenes/SoundBank.h"

#include <utility>

#include "synth/SynthEffects.h"
#include "synth/SynthHazards.h"
#include "synth/SynthMusic.h"

namespace {

void Keep(std::vector<SoundBank::Clip>& clips, AudioClip clip) {
    clips.push_back(std::make_shared<const AudioClip>(std::move(clip)));
}

}  // namespace

SoundBank::SoundBank(std::vector<Clip> clips) : clips_(std::move(clips)) {}

std::shared_ptr<const SoundBank> SoundBank::Build() {
    std::vector<Clip> clips;
    for (int i = 0; i < SynthEffects::kWalkVariants; ++i) Keep(clips, SynthEffects::Walk(i));
    for (int i = 0; i < SynthEffects::kAttackVariants; ++i) Keep(clips, SynthEffects::Attack(i));
    for (int i = 0; i < SynthEffects::kHurtVariants; ++i) Keep(clips, SynthEffects::Hurt(i));
    for (int i = 0; i < SynthEffects::kCoinVariants; ++i) Keep(clips, SynthEffects::Coin(i));
    Keep(clips, SynthEffects::Eat());
    Keep(clips, SynthEffects::LevelUp());
    Keep(clips, SynthEffects::HitBush());
    Keep(clips, SynthEffects::Death());
    Keep(clips, SynthEffects::Ketupat());
    Keep(clips, SynthEffects::Button());
    Keep(clips, SynthEffects::Full());
    Keep(clips, SynthEffects::CardFlip());
    Keep(clips, SynthEffects::CardShuffle());
    Keep(clips, SynthEffects::FogRumble());
    for (AudioClip (*hazard)() :
         {&SynthHazards::EnemyStrike, &SynthHazards::EnemyShot, &SynthHazards::EnemyDeath,
          &SynthHazards::Spike, &SynthHazards::Arrow, &SynthHazards::Flame})
        Keep(clips, hazard());
    Keep(clips, SynthMusic::Menu());
    Keep(clips, SynthMusic::Game());
    return std::shared_ptr<const SoundBank>(new SoundBank(std::move(clips)));
}

SoundBank::Clip SoundBank::Find(std::string_view name) const {
    for (const Clip& clip : clips_) {
        if (clip->name == name) return clip;
    }
    return nullptr;
}

std::vector<SoundBank::Clip> SoundBank::StartingWith(std::string_view stem) const {
    std::vector<Clip> variants;
    for (const Clip& clip : clips_) {
        if (clip->name.starts_with(stem)) variants.push_back(clip);
    }
    return variants;
}
