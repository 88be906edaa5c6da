/*
 * Polls the hunger state every frame and touches the canvas only when that state changes. Each
 * change also rewinds the throb clock, so a warning comes on near full strength instead of midway
 * through an old cycle.
 */
#include "survival/HungerNotification.h"

#include <cmath>
#include <numbers>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/PanelGroup.h"
#include "survival/Hunger.h"

void HungerNotification::Start() {
    // Drawn beneath its siblings.
    transform().SetSiblingIndex(0);
    myHunger = scene().FindObjectOfType<Hunger>();
    if (hungerNotifcationCanvas) hungerNotifcationCanvas->SetActive(false);
}

void HungerNotification::Update() {
    if (!myHunger || !hungerNotifcationCanvas) return;
    const bool starving = myHunger->IsStarving();
    if (hungerNotifcationCanvas->activeSelf() != starving) {
        hungerNotifcationCanvas->SetActive(starving);
        clock_ = 0.0f;
    }
    if (starving) Throb();
}

// Starts strong, as the warning comes on, then fades and swells.
void HungerNotification::Throb() {
    if (!throbbing) return;
    clock_ += time().DeltaTime();
    // Maps the cosine to 0..1, so alpha swings between 1 and 0.45; at 1.2 throbs a second one
    // cycle lasts about 0.83 s.
    const float wave = 0.5f + 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * throbsPerSecond * clock_);
    throbbing->alpha = kThrobFaint + (1.0f - kThrobFaint) * wave;
}
