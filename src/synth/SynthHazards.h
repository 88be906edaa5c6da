#pragma once

#include "platform/audio/AudioClip.h"

// The sounds of enemies and traps, designed from oscillators, noise and filters like the rest of
// the game's effects, each with its own fixed seed.
class SynthHazards {
public:
    // A creature's lunge: a throaty swipe and a dull knock. "enemyStrike".
    static AudioClip EnemyStrike();
    // A wet spit, falling in pitch as it leaves. "enemyShot".
    static AudioClip EnemyShot();
    // A squeaky pop collapsing into a soft puff. "enemyDeath".
    static AudioClip EnemyDeath();
    // Metal spikes snapping up out of a plate. "spike".
    static AudioClip Spike();
    // A bowstring's twang and the hiss of an arrow. "arrow".
    static AudioClip Arrow();
    // A gas flame roaring up and crackling. "flame".
    static AudioClip Flame();
};
