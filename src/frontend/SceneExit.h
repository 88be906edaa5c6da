#pragma once

#include "platform/object/Component.h"

// The way out of a sandbox scene: its Back button and the Esc key both lead to the main menu.
class SceneExit : public Component {
public:
    // Also lets the game run again, so the menu never opens frozen by a panel left open here.
    void DoMainMenu();
    void Update() override;

    static constexpr int kMainMenuBuildIndex = 0;
};
