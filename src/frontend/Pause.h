#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UiEvent.h"

class GameObject;

// Opens and closes the pause panel, stopping and restarting the game's time, and leads back to
// the main menu. The scene binds the three operations to buttons.
class Pause : public Component {
public:
    Ref<GameObject> panelPause;
    // Off in a scene where Esc leads somewhere else.
    bool pauseOnEscape = true;
    // Told as DoMainMenu leaves the run for the menu, before the menu loads.
    UiEvent<> leavingToMenu;

    // Refused while the game is already frozen (another panel, a story event, or paused).
    void DoPause();
    void DoUnPause();
    void DoMainMenu();

    // A game left in the background stops, through the same pause its own button opens.
    void OnApplicationFocus(bool hasFocus) override;
    // The pause key (Esc unless rebound) or the pad's Start pauses, and resumes from the pause panel.
    void Update() override;

    static constexpr int kMainMenuBuildIndex = 0;
};
