#pragma once

#include "scenes/ui/GameOverPanelBuilder.h"
#include "scenes/ui/HudBuilder.h"

class PlayerSquare;
class Scene;
class TemplateRegistry;

// The player at the origin: its body with the booking registry, its figure, its strike sparks,
// and the death figure that waits switched off to tell the run's end on the game-over panel.
// The HUD must be built first: the player shows its health, distance and gold there.
class PlayerRig {
public:
    static PlayerSquare& Build(Scene& scene, const TemplateRegistry& templates, const HudBuilder::Hud& hud,
                               const GameOverPanelBuilder::Panel& gameOver);

    // Enough to lift the death figure off its feet and tip it over.
    static constexpr float kDeathBlast = 160.0f;
};
