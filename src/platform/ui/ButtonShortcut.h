#pragma once

#include "platform/input/InputAction.h"
#include "platform/object/Component.h"

// Presses the button on its own object when the action's key or pad button goes down, as a click
// would: only while the button takes presses and the game runs. The HUD's eat button carries one.
class ButtonShortcut : public Component {
public:
    InputAction action = InputAction::Eat;

    void Update() override;
};
