/*
 * Keeps the player's hunger meter and carried food. With useTimerBased the meter is time that
 * Update drains, and at zero a repeating HungerDamage call takes over until a meal, added time or
 * a refill stops it. Otherwise the meter is a count that AddHunger lowers, hurting the player once
 * it is spent. Meals of both kinds pass through TryEat, and the starting values become the
 * capacities.
 */
#include "survival/Hunger.h"

#include <algorithm>

#include "core/Saturating.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "player/PlayerSquare.h"

void Hunger::Awake() {
    // InvokeRepeating and CancelInvoke refer to the tick by this name, so the strings must match.
    RegisterCall("HungerDamage", [this] { HungerDamage(); });
}

void Hunger::Start() {
    // Has to run first, because the capacities below are copied from the values it corrects.
    CheckSettings();
    maxTHunger = currentTHunger;
    // Recorded before any tick can punch the frame, as StopStarving restores this size.
    if (Transform* frame = BarFrame()) hungerbrOriScale = frame->LocalScale();
    player = gameObject().GetComponent<PlayerSquare>();
    maxHunger = currentHunger;
    maxThirst = currentThirst;
    UpdateHungerUI();
}

// A tick interval of 0 would hurt once and never again, and an empty capacity would fill the
// bar with 0/0: both are taken as the defaults instead.
void Hunger::CheckSettings() {
    // Written as a negated comparison so that NaN is caught as well.
    if (!(hungerDamageTimer > 0.0f)) {
        diagnostics().Report("hungerDamageTimer must be greater than 0, not " +
                                 TextFormat::FormatFloat(hungerDamageTimer) + "; using " +
                                 TextFormat::FormatFloat(kDefaultDamageInterval) + " s",
                             gameObject().name);
        hungerDamageTimer = kDefaultDamageInterval;
    }
    if (currentHunger <= 0) {
        diagnostics().Report("the hunger capacity (currentHunger at start) must be greater than 0, not " +
                                 TextFormat::FormatInt(currentHunger) + "; using " +
                                 TextFormat::FormatInt(kDefaultCapacity),
                             gameObject().name);
        currentHunger = kDefaultCapacity;
    }
    if (!(currentTHunger > 0.0f)) {
        diagnostics().Report(
            "the hunger time capacity (currentTHunger at start) must be greater than 0, not " +
                TextFormat::FormatFloat(currentTHunger) + "; using " +
                TextFormat::FormatInt(kDefaultCapacity) + " s",
            gameObject().name);
        currentTHunger = static_cast<float>(kDefaultCapacity);
    }
}

void Hunger::Update() {
    // Returning at zero means the ticks are scheduled once per starvation, on the frame the time
    // runs out, and not again on every later frame.
    if (!useTimerBased || currentTHunger <= 0.0f) return;
    SetIndicator(false);
    currentTHunger -= time().DeltaTime();
    if (currentTHunger <= 0.0f) {
        currentTHunger = 0.0f;
        // The first tick has no delay; the others follow at hungerDamageTimer.
        InvokeRepeating("HungerDamage", 0.0f, hungerDamageTimer);
    }
    if (imageHungerBar) imageHungerBar->SetFillAmount(currentTHunger / maxTHunger);
}

bool Hunger::IsStarving() const {
    return useTimerBased ? currentTHunger <= 0.0f : currentHunger < 1;
}

void Hunger::HungerDamage() {
    // Ticks end with the player's life.
    if (PlayerSquare::isDead) {
        CancelInvoke("HungerDamage");
        return;
    }
    SetIndicator(true);
    if (player) player->TakeDamageFrom(hungerDamage, DamageTally::Source::Hunger);
    // The punch lasts a third of the interval, 1 s for ticks 3 s apart, so it is over before the
    // next one.
    if (Transform* frame = BarFrame())
        tweens().PunchScale(*frame, Vec3(0.1f), hungerDamageTimer / 3.0f, 10, 1.0f);
}

// A positive amount lowers the meter. The call that uses up the last of it does no damage; each
// call after that costs 1 health, whatever the amount.
void Hunger::AddHunger(int p_amount) {
    if (currentHunger > 0) {
        // Widening before the negation keeps the lowest int from overflowing.
        currentHunger = SaturatingAdd(currentHunger, -static_cast<long long>(p_amount));
        UpdateHungerUI();
        return;
    }
    currentHunger = 0;
    if (player) player->TakeDamageFrom(1, DamageTally::Source::Hunger);
}

float Hunger::MeterFraction() const {
    if (useTimerBased) return maxTHunger > 0.0f ? currentTHunger / maxTHunger : 0.0f;
    return maxHunger > 0 ? static_cast<float>(currentHunger) / static_cast<float>(maxHunger) : 0.0f;
}

// Having too little food is tested before a full meter, so mealsRefused, which drives the "Full"
// label, counts only meals that could have been eaten.
bool Hunger::TryEat(int p_amount) {
    if (!CanEat(p_amount)) return false;
    if (IsFull()) {
        ++mealsRefused;
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayFullSound();
        return false;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayEatSound();
    currentFood -= p_amount;
    return true;
}

void Hunger::RemoveHunger(int p_amount) {
    if (!TryEat(p_amount)) return;
    // p_amount is the food spent; the gain is foodRestoresHunger whatever was spent, capped at the
    // capacity.
    currentHunger = std::min(SaturatingAdd(currentHunger, foodRestoresHunger), maxHunger);
    UpdateHungerUI();
}

void Hunger::RemoveTHunger(int p_amount) {
    if (!TryEat(p_amount)) return;
    currentTHunger = std::min(currentTHunger + timeAddedOnEat, maxTHunger);
    // Runs after every meal, starving or not; with no ticks pending it just resets the frame.
    StopStarving();
    // Only the text is refreshed, since Update draws the time-based bar.
    ShowFood();
}

// The ticks stop and the frame, which a tick may be punching, returns to its own size.
void Hunger::StopStarving() {
    CancelInvoke("HungerDamage");
    if (Transform* frame = BarFrame()) {
        tweens().Kill(*frame);
        frame->SetLocalScale(hungerbrOriScale);
    }
}

void Hunger::AddFood(int p_food, bool p_isKetupat) {
    // Carrying 8 of at most 10 and gaining 5 gives 10, and a negative amount stops at 0.
    currentFood = std::max(0, std::min(SaturatingAdd(currentFood, p_food), maxFood));
    if (p_isKetupat) {
        ShowFood();
    } else {
        UpdateHungerUI();
    }
}

void Hunger::IncreaseHunger(int p_amt) {
    if (useTimerBased) {
        // Read before the time is added, since IsStarving looks at the value changed below.
        const bool wasStarving = IsStarving();
        // Capacity and content grow together, so 20 of 50 plus 10 becomes 30 of 60.
        maxTHunger += static_cast<float>(p_amt);
        currentTHunger += static_cast<float>(p_amt);
        // Time given to a starving player ends the starving, as a meal does.
        if (wasStarving && currentTHunger > 0.0f) StopStarving();
        return;
    }
    maxHunger = SaturatingAdd(maxHunger, p_amt);
    currentHunger = SaturatingAdd(currentHunger, p_amt);
    UpdateHungerUI();
}

void Hunger::FillMeter() {
    // Read before the refill, after which the meter would no longer count as starving.
    const bool wasStarving = IsStarving();
    if (useTimerBased) {
        currentTHunger = maxTHunger;
    } else {
        currentHunger = maxHunger;
        UpdateHungerUI();
    }
    if (wasStarving) StopStarving();
}

void Hunger::UpdateHungerUI() {
    if (Image* bar = imageHungerBar.Get()) {
        // Both are cast because integer division would drop the fraction: 3 of 4 must give 0.75,
        // not 0.
        const float ratio = static_cast<float>(currentHunger) / static_cast<float>(maxHunger);
        tweens().To(
            *bar, [bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, ratio,
            kBarSeconds);
    }
    ShowFood();
}

void Hunger::ShowFood() {
    if (textFood) textFood->text = TextFormat::FormatInt(currentFood) + "/" + TextFormat::FormatInt(maxFood);
}

void Hunger::SetIndicator(bool shown) {
    // Update calls this every frame, so the object is switched only when its state differs.
    if (textHunger && textHunger->activeSelf() != shown) textHunger->SetActive(shown);
}

// Null without a bar or a parent, so callers test it before scaling or punching.
Transform* Hunger::BarFrame() const {
    return imageHungerBar ? imageHungerBar->transform().Parent() : nullptr;
}
