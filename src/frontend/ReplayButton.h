#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Text;

// "Watch replay": shown while there is a last run to watch (never during a replay itself), it
// asks the launcher to play that run again, and tells the player when it cannot.
class ReplayButton : public Component {
public:
    Ref<GameObject> button;
    // Where a refusal is shown ("This replay was recorded by version 1.2.0").
    Ref<Text> message;

    void Update() override;
    void WatchReplay();
};
