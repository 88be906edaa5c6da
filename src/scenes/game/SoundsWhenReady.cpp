/*
 * Polls the sound bank on each update until the music and effects are handed over, and stops at
 * once without a manager or bank.
 */
#include "scenes/game/SoundsWhenReady.h"

#include "frontend/AudioManager.h"
#include "scenes/SoundBank.h"
#include "scenes/game/AudioRig.h"

void SoundsWhenReady::Update() {
    if (!manager || !sounds) return SetEnabled(false);
    if (effectsPending) effectsPending = !AudioRig::TakeEffects(*manager, *sounds, true);
    if (!track.empty()) {
        if (AudioManager::Clip clip = sounds->FindIfReady(track)) {
            manager->music = {std::move(clip)};
            manager->PlayMusic();
            // An empty name keeps the next update from starting the music again.
            track.clear();
        }
    }
    if (!effectsPending && track.empty()) SetEnabled(false);
}
