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
    Ref<Arrow> arrow1;
    Ref<Arrow> arrow2;
    float waitBeforeFireAgain = 1.0f;

    void Awake() override;
    void Start() override;

    // Seconds of scaled time until the next volley.
    float SecondsUntilVolley() const;

private:
    void ReadyArrow();
    void Launch();

    Ref<TrapSounds> sounds;
    double nextVolleyAt = 0.0;
};
