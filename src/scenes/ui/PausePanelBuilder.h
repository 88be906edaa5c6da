#pragma once

#include "scenes/ui/HudBuilder.h"

class Pause;
class Scene;

// The pause button at the top right of the HUD and the panel it opens (switched off until then),
// with the Pause component that runs both on the HUD's own object.
class PausePanelBuilder {
public:
    static Pause& Build(Scene& scene, const HudBuilder::Hud& hud);
};
