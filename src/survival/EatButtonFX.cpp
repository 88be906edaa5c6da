/*
 * Watches the Hunger meter each frame and turns its state into a pulsing glow and its count of
 * refused meals into a brief label.
 */
#include "survival/EatButtonFX.h"

#include <cmath>
#include <numbers>

#include "core/PlayerRun.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "survival/Hunger.h"

void EatButtonFX::Update() {
    const bool due = MealDue();
    // Restarting the clock only when a meal becomes due begins each pulse at its faint end.
    if (due && !pulsing_) clock_ = 0.0f;
    pulsing_ = due;
    clock_ += time().DeltaTime();
    ShowPulse();
    // Comparing counts means several refusals between two updates give one label.
    if (hunger && hunger->MealsRefused() != refusalsSeen_) {
        refusalsSeen_ = hunger->MealsRefused();
        ShowFull();
    }
}

bool EatButtonFX::MealDue() const {
    return hunger && !PlayerRun::isDead && hunger->CanEat(mealFood) && hunger->MeterFraction() <= lowFraction;
}

void EatButtonFX::ShowPulse() {
    if (!glow) return;
    if (!pulsing_) {
        glow->color.a = 0.0f;
        return;
    }
    // 0 to 1 and back, starting at the faint end so the glow comes on softly.
    const float wave = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * pulsesPerSecond * clock_);
    // Halfway up, at wave 0.5, the alpha is 0.55 and the scale 1.05.
    glow->color.a = kGlowFaint + (kGlowStrong - kGlowFaint) * wave;
    glow->transform().SetLocalScale(Vec3(1.0f + kGlowSwell * wave, 1.0f + kGlowSwell * wave, 1.0f));
}

void EatButtonFX::ShowFull() {
    if (!fullLabel) return;
    // An earlier fade still running would keep pulling the alpha down.
    tweens().Kill(*fullLabel);
    fullLabel->color.a = 1.0f;
    tweens().Fade(*fullLabel, 0.0f, kFullFadeSeconds).SetDelay(kFullShownSeconds);
}
