#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;
class PlayerSquare;

// A plain rest component: it only hides its fade image at start. DoSleep is there for a scene to
// bind and does nothing.
class Sleep : public Component {
public:
    Ref<Image> fadeBlack;
    Ref<PlayerSquare> player;

    void Start() override;
    void DoSleep() {}
};
