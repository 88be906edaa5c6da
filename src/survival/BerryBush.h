#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "player/StrikeTarget.h"

class Camera;
class Hunger;
class MeshRenderer;

// A food source on the strip. An instant pickup (a ketupat) gives all its food when the player
// touches it; any other bush gives foodPerHit units per strike (GetFood) until it is empty, with a
// food icon rising above it each time. A used-up bush puffs and switches itself off; switched on
// again it is full.
class BerryBush : public StrikeTarget {
public:
    int availableFood = 9;
    int foodPerHit = 3;
    bool isInstantPickup = false;
    bool isKetupat = false;
    Template puff;
    // Shown at full opacity by each harvest and hidden again at the end of its rise.
    Ref<MeshRenderer> foodIcon;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // One harvest, by the player's strike.
    void GetFood();
    // The player's food strike: one harvest, whatever its power.
    void StruckByPlayer(int) override { GetFood(); }

    static constexpr float kIconRise = 1.0f;
    static constexpr float kIconSeconds = 0.31f;
    static constexpr float kPunchSeconds = 0.3f;
    static constexpr float kFullPortionPunch = 5.0f;
    static constexpr float kLastPortionPunch = 10.0f;

private:
    void ResetIcon();
    void HideIcon();
    void PuffAndLeave();

    int oriFood = 0;
    Ref<Hunger> hunger;
    Vec3 foodIconOriPos{0.0f};
    Ref<Camera> cam;
};
