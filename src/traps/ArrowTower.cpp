/*
 * Fires volleys through a repeating call by name: Awake registers "Launch", and Start looks up the
 * sounds and sets it repeating. Sound and flight are decided separately in each volley.
 */
#include "traps/ArrowTower.h"

#include "frontend/AudioManager.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "player/TrapReach.h"
#include "traps/Arrow.h"
#include "traps/TrapSounds.h"

void ArrowTower::Awake() {
    RegisterCall("Launch", [this] { Launch(); });
}

void ArrowTower::Start() {
    sounds = scene().FindObjectOfType<TrapSounds>();
    // One arrow is enough; a tower with none is reported but keeps its rhythm.
    if (!arrow1 && !arrow2) diagnostics().Report("has no arrows to fire", gameObject().name);
    ReadyArrow();
}

void ArrowTower::ReadyArrow() {
    InvokeRepeating("Launch", 0.0f, waitBeforeFireAgain);
}

float ArrowTower::SecondsUntilVolley() const {
    return static_cast<float>(nextVolleyAt - time().SinceStart());
}

void ArrowTower::Launch() {
    // Set before the view check, so SecondsUntilVolley keeps counting down while volleys are held.
    nextVolleyAt = time().SinceStart() + waitBeforeFireAgain;
    // Out of view the volleys hold: arrows flying where nobody is would only spend the frame.
    if (!TrapReach::InView(transform().Position())) return;
    if (sounds && TrapReach::InEarshot(transform().Position())) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sounds->arrow);
    }
    if (arrow1) arrow1->Launch();
    if (arrow2) arrow2->Launch();
}
