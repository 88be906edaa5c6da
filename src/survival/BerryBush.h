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
    // Settings, from the template.
    // The food the bush holds when full; each harvest takes from it.
    int availableFood = 9;
    // The food one strike harvests.
    int foodPerHit = 3;
    // Picked up whole at a touch instead of struck.
    bool isInstantPickup = false;
    // A ketupat's food refreshes only the food text, not the meter's bar.
    bool isKetupat = false;
    // Copied where a used-up bush stood.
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

    // Found at setup, and the run state, under the names the bush's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    // availableFood as set, restored when the bush is switched on again.
    int oriFood = 0;
    Ref<Hunger> hunger;
    Vec3 foodIconOriPos{0.0f};
    Ref<Camera> cam;
    // NOLINTEND(readability-identifier-naming)
};
