#pragma once

#include "scenes/ui/GameOverPanelBuilder.h"
#include "scenes/ui/HudBuilder.h"

class PlayerSquare;
struct Character;
class Scene;
class TemplateRegistry;

// The player at the origin: its body with the booking registry, the character's figure, its strike
// sparks, and the character's death figure that waits switched off to tell the run's end on the game-over
// panel. The HUD must be built first: the player shows its health, distance and gold there.
class PlayerRig {
public:
    static PlayerSquare& Build(Scene& scene, const TemplateRegistry& templates, const Character& character,
                               const HudBuilder::Hud& hud, const GameOverPanelBuilder::Panel& gameOver);

    // Enough to lift the death figure off its feet and tip it over.
    static constexpr float kDeathBlast = 160.0f;
};
