#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;

// The on-screen tutorial button: it fades away by itself (from 4 s to 9 s of game time), and a
// press freezes the game and shows the tutorial panel, whose close button hides it again. Either
// way the button then goes out of sight and out of reach.
class Tutorial : public Component {
public:
    Ref<GameObject> panelTutorial;

    void Start() override;

    // Bound to the button; refused while the game is frozen.
    void ShowTutorial();
    // Bound to the panel's close button.
    void HideTutorial();

    static constexpr float kFadeDelay = 4.0f;
    static constexpr float kFadeSeconds = 5.0f;
    static constexpr Vec3 kAway{-1000.0f, 0.0f, 0.0f};

private:
    void DisableMe();
};
