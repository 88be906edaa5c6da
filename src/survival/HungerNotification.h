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
    // Settings, from the scene.
    // The warning, shown only while the player starves.
    Ref<GameObject> hungerNotifcationCanvas;
    // The group whose alpha throbs between kThrobFaint and 1 while the warning shows.
    Ref<PanelGroup> throbbing;
    float throbsPerSecond = 1.2f;

    static constexpr float kThrobFaint = 0.45f;

    void Start() override;
    void Update() override;

private:
    void Throb();

    // Found at setup, under the name the warning's design gives it.
    Ref<Hunger> myHunger;  // NOLINT(readability-identifier-naming)
    float clock_ = 0.0f;
};
