#pragma once

#include "platform/object/Component.h"

// The title screen's play button: it enters the game scene it is given.
class TitleMenu : public Component {
public:
    void EnterScene(int sceneIndex);
};
