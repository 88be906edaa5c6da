#pragma once

#include "platform/input/KeyCode.h"
#include "platform/object/Component.h"

// Presses the button on its own object when the key goes down, as a click would: only while the
// button takes presses. A screen's main button carries one for Enter.
class ButtonShortcut : public Component {
public:
    KeyCode key = KeyCode::Return;

    void Update() override;
};
