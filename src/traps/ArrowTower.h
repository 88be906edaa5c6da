#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Arrow;
class TrapSounds;

// A tower on a tile that fires both its arrows at once, every waitBeforeFireAgain seconds from
// its first frame on, for as long as it stands, while it is in view of the player (TrapReach). A
// volley meets arrows still in flight and sends them on from their resting place.
class ArrowTower : public Component {
public:
    // Settings, from the template.
    // The two arrows of each volley.
    Ref<Arrow> arrow1;
    Ref<Arrow> arrow2;
    // Seconds between volleys.
    float waitBeforeFireAgain = 1.0f;

    void Awake() override;
    void Start() override;

    // Seconds of scaled time until the next volley.
    float SecondsUntilVolley() const;

private:
    void ReadyArrow();
    void Launch();

    // Found at setup, and the run state, under the names the tower's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    Ref<TrapSounds> sounds;
    // The scaled game time of the next volley.
    double nextVolleyAt = 0.0;
    // NOLINTEND(readability-identifier-naming)
};
