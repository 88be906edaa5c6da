#pragma once

#include <memory>
#include <string_view>

class AudioManager;
class Scene;
class SoundBank;

// The scene's AudioManager on its own object, with a source for effects, a looping source for
// the music, and every clip of the bank in its place.
class AudioRig {
public:
    static AudioManager& Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                               std::string_view musicTrack);

    // The music sits about 8 dB under the hits of the effects: heard all along,
    // never in their way.
    static constexpr float kMusicVolume = 0.8f;
};
