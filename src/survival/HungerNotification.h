#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Hunger;

// Shows the hunger warning canvas while the player starves: the count-mode meter is empty, or
// in the timer mode the time has run out.
class HungerNotification : public Component {
public:
    Ref<GameObject> hungerNotifcationCanvas;

    void Start() override;
    void Update() override;

private:
    Ref<Hunger> myHunger;
};
