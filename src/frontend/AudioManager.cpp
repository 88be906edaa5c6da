/*
 * Plays effects and music through two separate sources. Each named effect picks its clip, at
 * random where there are variants, and hands it to PlaySound, which drops it if clip or source is
 * missing. Music starts by itself in Start.
 */
#include "frontend/AudioManager.h"

#include "core/Random.h"

void AudioManager::Awake() {
    // The first manager awake keeps the place; a later one does not replace it while it lives.
    if (!Instance) Instance = this;
}

void AudioManager::Start() {
    PlayMusic();
}

void AudioManager::PlayMusic() {
    if (!musicSrc) return;
    musicSrc->clip = RandomClip(music);
    musicSrc->Play();
}

AudioManager::Clip AudioManager::RandomClip(const std::vector<Clip>& variants) {
    if (variants.empty()) return nullptr;
    // Range leaves out its upper bound, so the size itself is never drawn.
    return variants[static_cast<size_t>(Random::Range(0, static_cast<int>(variants.size())))];
}

void AudioManager::PlaySound(const Clip& p_ac) {
    if (p_ac && audioSrc) audioSrc->PlayOneShot(p_ac);
}

void AudioManager::PlayCoinSound() {
    PlaySound(RandomClip(coins));
}
void AudioManager::PlayKetupatSound() {
    PlaySound(ketupat);
}
void AudioManager::PlayButtonSound() {
    PlaySound(uiButton);
}
void AudioManager::PlayHitBush() {
    PlaySound(hitBush);
}
void AudioManager::PlayLevelUpSound() {
    PlaySound(levelUp);
}
void AudioManager::PlayDeadSound() {
    PlaySound(playerDead);
}
void AudioManager::PlayHurtSound() {
    PlaySound(RandomClip(playerHurt));
}
void AudioManager::PlayEatSound() {
    PlaySound(playerEat);
}
void AudioManager::PlayFullSound() {
    PlaySound(playerFull);
}
void AudioManager::PlayWalkSound() {
    PlaySound(RandomClip(playerWalk));
}

void AudioManager::PlayAttackSound() {
    // Draws 1 or 2, as 3 is excluded: even odds for the two swings.
    PlaySound(Random::Range(1, 3) == 1 ? playerAttack1 : playerAttack2);
}
