#pragma once

#include "scenes/ui/HudBuilder.h"

class Button;
class GameObject;
class Image;
class PanelGroup;
class Scene;
class Text;

// The survival half of the HUD, on its canvas: the hunger bar in its frame under the food counter
// with the starvation indicator beside it, the Eat button low on the right with its glow and its
// "Full", the experience bar
// with its "Lv.N" under the distance, and the hunger warning, a warm amber glow around the screen's
// edges that waits switched off. Build it before the panels, which are drawn over it.
class SurvivalHudBuilder {
public:
    static constexpr const char* kEatButton = "ButtonEat";

    struct Hud {
        Image* hungerBar = nullptr;
        // Shown by each starvation tick.
        GameObject* starving = nullptr;
        // The object that carries the warning's component, and the warning it shows.
        GameObject* warningHolder = nullptr;
        GameObject* warning = nullptr;
        // The warning's group, whose alpha throbs while it shows.
        PanelGroup* warningGroup = nullptr;
        Button* eat = nullptr;
        // The pulsing glow behind the Eat button, and the "Full" a refused meal shows over it.
        Image* eatGlow = nullptr;
        Text* eatFull = nullptr;
        Image* experienceBar = nullptr;
        Image* experienceBackground = nullptr;
        Text* level = nullptr;
    };

    static Hud Build(Scene& scene, const HudBuilder::Hud& hud);
};
