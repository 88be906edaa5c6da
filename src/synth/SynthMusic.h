#pragma once

#include "platform/audio/AudioClip.h"

// The game's two music tracks, played from a score by synthesized instruments. Each track is a
// whole number of bars long and renders its last notes' tails over the seam into its start, so
// it loops without a gap or a click.
class SynthMusic {
public:
    // Calm and open, for the main menu: D major, 84 beats a minute, 12 bars.
    static AudioClip Menu();
    // Tense and driving, for a run: A minor, 120 beats a minute, 16 bars.
    static AudioClip Game();
};
