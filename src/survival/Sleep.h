#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;
class PlayerSquare;

// A plain rest component: it only hides its fade image at start. DoSleep is there for a scene to
// bind and does nothing.
class Sleep : public Component {
public:
    // Settings, from the scene.
    // Hidden at start.
    Ref<Image> fadeBlack;
    // Handed over for a scene's own use; nothing here reads it.
    Ref<PlayerSquare> player;

    void Start() override;
    void DoSleep() {}
};
