#pragma once

#include "platform/audio/AudioClip.h"

// The game's one-shot sounds, each designed from oscillators, noise and filters. Every sound has
// its own fixed seed, so it comes out the same on every build. Variants count from 0.
class SynthEffects {
public:
    static constexpr int kWalkVariants = 3;
    static constexpr int kAttackVariants = 2;
    static constexpr int kHurtVariants = 3;
    static constexpr int kCoinVariants = 3;

    // Soft footfalls on grass and stone.
    static AudioClip Walk(int variant);
    // A swing through the air and its impact.
    static AudioClip Attack(int variant);
    // The player taking a hit: grunts and a crunchy blow.
    static AudioClip Hurt(int variant);
    // Bright chimes.
    static AudioClip Coin(int variant);
    // Three crunchy bites.
    static AudioClip Eat();
    // A rising arpeggio that opens into a held chord.
    static AudioClip LevelUp();
    // Leaves rustling around a snapped twig.
    static AudioClip HitBush();
    // A dark chord sinking under a low boom.
    static AudioClip Death();
    // Plucked, woody notes: the woven rice parcel.
    static AudioClip Ketupat();
    // Two soft, falling bumps: nothing more fits.
    static AudioClip Full();
    // A short, soft click.
    static AudioClip Button();
    // A stiff card snapping over: a papery flick with a dry tick.
    static AudioClip CardFlip();
    // Cards sliding over each other: a soft riffle of papery brushes.
    static AudioClip CardShuffle();
    // A seamless loop of low, slowly throbbing rumble: the fog closing in.
    static AudioClip FogRumble();
};
