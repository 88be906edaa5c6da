#pragma once

#include "platform/object/Component.h"

// A short scale punch for a button whenever it appears, and the button sound when pressed.
class ButtonOutlineFX : public Component {
public:
    void OnEnable() override;
    // Bound by the scene to the button it sits on.
    void PlayAudio();

    static constexpr float kPunchDelay = 0.2f;
};
