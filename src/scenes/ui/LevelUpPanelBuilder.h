#pragma once

#include "scenes/ui/HudBuilder.h"

class LevelUp;
class Scene;

// The upgrade panel "PanelUpgrade" on the HUD's canvas: a dimmed screen, the "Level up!" title
// and one button per upgrade, named ButtonVitality, ButtonEndurance and ButtonStrength, each
// saying what it gives and bound to its choice on levelUp. It starts switched off.
class LevelUpPanelBuilder {
public:
    static constexpr const char* kVitalityButton = "ButtonVitality";
    static constexpr const char* kEnduranceButton = "ButtonEndurance";
    static constexpr const char* kStrengthButton = "ButtonStrength";

    // seconds: whether the endurance gain is hunger time (the timer mode) or hunger points.
    static GameObject& Build(Scene& scene, const HudBuilder::Hud& hud, LevelUp& levelUp, bool seconds);
};
