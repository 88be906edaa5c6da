/*
 * Asks the bank each frame for one track, plays it once made, then switches itself off.
 */
#include "scenes/game/MusicWhenReady.h"

#include "frontend/AudioManager.h"
#include "scenes/SoundBank.h"

void MusicWhenReady::Update() {
    if (!manager || !sounds) return SetEnabled(false);
    AudioManager::Clip clip = sounds->FindIfReady(track);
    // An empty clip means asking again next frame.
    if (!clip) return;
    manager->music = {std::move(clip)};
    manager->PlayMusic();
    SetEnabled(false);
}
