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
    // How the manager takes effects the bank is still making.
    enum class Effects {
        // Waits for each: the scene plays every sound from its first frame.
        kWaitForThem,
        // Takes each once it is made, so the scene shows at once; a sound asked for before its
        // clip is made is skipped, as an empty clip is.
        kAsTheyAreMade,
    };

    // The music never waits: a track still being made starts the frame it is there.
    static AudioManager& Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                               std::string_view musicTrack, Effects effects = Effects::kWaitForThem);

    // Puts the bank's effects in the manager's places, each as Find gives it or, with onlyReady,
    // as FindIfReady does (empty where it is not made yet, the variants counted all the same).
    // True when every one was there.
    static bool TakeEffects(AudioManager& manager, const SoundBank& bank, bool onlyReady);

    // The music sits about 8 dB under the hits of the effects: heard all along,
    // never in their way.
    static constexpr float kMusicVolume = 0.8f;
};
