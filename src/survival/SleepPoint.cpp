/*
 * Runs a one-time rest as a chain of tweens, each step started by the previous fade's completion:
 * DoSleep, FadeOutStart, FadeItOut, DoneSleep. Game time stands still throughout, so every fade
 * must run unscaled or the chain would never reach the step that restarts time.
 */
#include "survival/SleepPoint.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/RestRecord.h"

void SleepPoint::Start() {
    player = scene().FindObjectOfType<PlayerSquare>();
    record = scene().FindObjectOfType<RestRecord>();
    FindSleepPanel();
}

// Walks from the named canvas to its panel and then to the panel's first child for the text. Any
// missing link leaves the references after it null, replacing what they held before.
void SleepPoint::FindSleepPanel() {
    GameObject* canvas = scene().Find(kCanvasName);
    Transform* panel = canvas ? canvas->transform().Find(kPanelName) : nullptr;
    sleepPanel = panel ? panel->gameObject().GetComponent<Image>() : nullptr;
    Transform* line = panel && panel->ChildCount() > 0 ? panel->GetChild(0) : nullptr;
    textSleep = line ? line->gameObject().GetComponent<Text>() : nullptr;
}

void SleepPoint::OnTriggerEnter(Collider& other) {
    if (isUsed || !other.CompareTag(Tags::kPlayer)) return;
    // Set before anything else, so touching the point again during the rest cannot start a second
    // chain.
    isUsed = true;
    // Without its panel the rest point is spent for nothing.
    if (sleepPanel) DoSleep();
}

void SleepPoint::DoSleep() {
    if (record) ++record->restPointsUsed;
    sleepPanel->gameObject().SetActive(true);
    FadePanel(1.0f, kFadeInSeconds);
    // The text's end drives the chain, not the panel's: 1 s delay plus 2 s fade gives 3 s, then 1
    // s of hold and 2 s of fading out make 6 s.
    Then(FadeText(1.0f, kFadeInSeconds).SetDelay(kTextDelaySeconds), &SleepPoint::FadeOutStart);
    time().SetTimeScale(0.0f);
}

void SleepPoint::FadeOutStart() {
    if (player) player->Heal(healAmount);
    // The panel is opaque already: this holds the black screen.
    Then(FadePanel(1.0f, kHoldSeconds), &SleepPoint::FadeItOut);
}

void SleepPoint::FadeItOut() {
    FadePanel(0.0f, kFadeOutSeconds);
    Then(FadeText(0.0f, kFadeOutSeconds), &SleepPoint::DoneSleep);
}

void SleepPoint::DoneSleep() {
    time().SetTimeScale(1.0f);
    if (sleepPanel) sleepPanel->gameObject().SetActive(false);
    if (puff) scene().Instantiate(puff, transform().Position(), kIdentityRotation);
    // Comes last, since the puff still needs this object's position.
    scene().Destroy(gameObject());
}

Tween& SleepPoint::FadePanel(float alpha, float seconds) {
    return tweens().Fade(*sleepPanel, alpha, seconds).SetUnscaled();
}

// A panel without its line of text still keeps the sequence's time, through a fade of its own.
Tween& SleepPoint::FadeText(float alpha, float seconds) {
    if (!textSleep) return FadePanel(alpha, seconds);
    return tweens().Fade(*textSleep, alpha, seconds).SetUnscaled();
}

void SleepPoint::Then(Tween& fade, void (SleepPoint::*next)()) {
    fade.OnComplete([self = Ref<SleepPoint>(this), next] {
        if (self) (self.Get()->*next)();
    });
}
