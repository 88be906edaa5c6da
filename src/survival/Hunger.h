#pragma once

#include <algorithm>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Image;
class PlayerSquare;
class Text;

// The food the player carries and the hunger meter, on the player's object beside PlayerSquare.
// Count mode: an integer meter that only AddHunger lowers and a meal raises. Timer mode: seconds
// of game time left before starvation, running down every frame; once empty the player takes
// hungerDamage at once and then every hungerDamageTimer seconds until a meal.
class Hunger : public Component {
public:
    // Settings, from the scene. The current values are where a run starts (the meters' starting
    // values are also their capacities); the run then changes them, and the rest of the game
    // reads and sets them.
    // The food carried, and the most that can be.
    int currentFood = 5;
    int maxFood = 10;
    Ref<Text> textFood;
    // What a count-mode meal puts back in the meter.
    int foodRestoresHunger = 5;
    // Its parent is the bar's frame, punched on each starvation tick.
    Ref<Image> imageHungerBar;
    // The count-mode meter.
    int currentHunger = 20;
    // A thirst meter and its bar, which nothing drains or shows yet.
    Ref<Image> imageThirstBar;
    int currentThirst = 20;
    // The timer mode in place of the count mode.
    bool useTimerBased = false;
    // The timer-mode meter, in seconds of game time.
    float currentTHunger = 20.0f;
    // Seconds a timer-mode meal puts back.
    float timeAddedOnEat = 30.0f;
    // Seconds between starvation ticks, and the health each takes.
    float hungerDamageTimer = 1.0f;
    int hungerDamage = 1;
    // The starvation indicator of the timer mode: shown by each tick, hidden while time remains.
    Ref<GameObject> textHunger;
    // A meter filled this far counts as full and refuses a meal, which would cost a unit for
    // (nearly) nothing.
    float fullFraction = 0.95f;

    void Awake() override;
    void Start() override;
    void Update() override;

    int GetMaxHunger() const { return maxHunger; }
    float GetMaxTHunger() const { return maxTHunger; }
    // The count-mode meter is empty, or in the timer mode the time has run out.
    bool IsStarving() const;
    // How full the meter of the mode in use is, from 0 (or below, in the count mode) to 1.
    float MeterFraction() const;
    bool IsFull() const { return MeterFraction() >= fullFraction; }
    // Enough food is carried for a meal of p_amount units.
    bool CanEat(int p_amount) const { return currentFood >= std::max(1, p_amount); }
    // Meals refused at a full meter in this run.
    int MealsRefused() const { return mealsRefused; }

    // Despite the names, AddHunger drains and RemoveHunger eats: each adds to or removes from the
    // hunger felt, not the meter. Drains the count-mode meter; on an empty meter it hurts by 1
    // instead.
    void AddHunger(int p_amount);
    // A count-mode meal of p_amount food units; refused, with the "full" sound, at a full meter.
    void RemoveHunger(int p_amount);
    // A timer-mode meal of p_amount food units; refused, with the "full" sound, at a full meter.
    void RemoveTHunger(int p_amount);
    // Adds (or takes) carried food, kept within 0..maxFood. A ketupat refreshes only the text.
    void AddFood(int p_food, bool p_isKetupat);
    // The endurance upgrade: raises the capacity and the meter of the mode in use by p_amt (in the
    // timer mode, seconds).
    void IncreaseHunger(int p_amt);
    // Fills the meter of the mode in use to its capacity, ending any starving (a story's gift).
    void FillMeter();
    void UpdateHungerUI();

    static constexpr int kDefaultCapacity = 20;
    static constexpr float kDefaultDamageInterval = 1.0f;
    static constexpr float kBarSeconds = 0.3f;

private:
    void CheckSettings();
    // A meal needs as much food as it eats, and at least one unit, and room in the meter.
    bool TryEat(int p_amount);
    void HungerDamage();
    void StopStarving();
    void ShowFood();
    void SetIndicator(bool shown);
    Transform* BarFrame() const;

    // Found at setup, and the run state, under the names the meter's design gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    // The capacities: the meters' values at start.
    int maxHunger = 0;
    int maxThirst = 0;
    Ref<PlayerSquare> player;
    float maxTHunger = 0.0f;
    // The bar frame's scale at rest, which each punch returns to.
    Vec3 hungerbrOriScale{1.0f};
    int mealsRefused = 0;
    // NOLINTEND(readability-identifier-naming)
};
