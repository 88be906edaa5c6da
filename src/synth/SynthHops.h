#pragma once

#include <span>

#include "platform/audio/AudioClip.h"

// The hop of each character the player can buy, in place of the traveller's footfalls: one voice
// per character, each in a few variants a little higher or lower. Clips are named after the
// voice's stem and the variant counted from 1 ("hopFox1"); every one has its own fixed seed.
class SynthHops {
public:
    static constexpr int kVariants = 3;
    enum class Voice { Fox, Frog, Penguin, Knight, Robot, Wizard };

    struct Named {
        Voice voice;
        const char* stem;
    };
    // Every voice with the stem of its clips' names.
    static std::span<const Named> Voices();

    static AudioClip Hop(Voice voice, int variant);
};
