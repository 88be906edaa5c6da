#pragma once

#include "platform/object/Component.h"

// Asks for 120 frames a second when its scene starts; the rate belongs to the application and
// stays after the scene has gone.
class FPSSetter : public Component {
public:
    void Awake() override;

    static constexpr int kFrameRate = 120;
};
