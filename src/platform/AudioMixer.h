#pragma once

// Named, exposed float parameters of the game's mixer.
class AudioMixer {
public:
};
