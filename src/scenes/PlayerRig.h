#pragma once

#include <memory>

class PlayerSquare;
class Scene;
class SoundBank;

// The player's half of the game scene: the audio manager, the heads-up display with its pause
// and game-over panels, the player with its model, registry and death figure, the camera rig
// with the fog, and the starting area the player sets out from. Build it after the strip, so the
// starting area can join the strip's first row.
class PlayerRig {
public:
    static PlayerSquare& Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds);

    static constexpr int kStartingHealth = 100;
    // Enough to lift the death figure off its feet and tip it over.
    static constexpr float kDeathBlast = 160.0f;
};
