#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Hunger;
class PanelGroup;

// Shows the hunger warning canvas while the player starves: the count-mode meter is empty, or
// in the timer mode the time has run out. While shown, the warning throbs like an empty stomach,
// on game time.
class HungerNotification : public Component {
public:
    Ref<GameObject> hungerNotifcationCanvas;
    // The group whose alpha throbs between kThrobFaint and 1 while the warning shows.
    Ref<PanelGroup> throbbing;
    float throbsPerSecond = 1.2f;

    static constexpr float kThrobFaint = 0.45f;

    void Start() override;
    void Update() override;

private:
    void Throb();

    Ref<Hunger> myHunger;
    float clock_ = 0.0f;
};
