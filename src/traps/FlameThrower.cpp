#include "traps/FlameThrower.h"

#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/tween/TweenManager.h"
#include "player/TrapReach.h"
#include "traps/TrapSounds.h"

void FlameThrower::Awake() {
    RegisterCall("Roar", [this] { Roar(); });
}

void FlameThrower::Start() {
    sounds = scene().FindObjectOfType<TrapSounds>();
    if (!rotater) {
        diagnostics().Report("has no rotater to turn; its flame stands still", gameObject().name);
        return;
    }
    // Half a turn from wherever the rotater stands, then another from there: an even spin whatever
    // way the thrower was placed.
    tweens()
        .RotateBy(rotater->transform(), {0.0f, kLegDegrees, 0.0f}, timeToRotate)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    InvokeRepeating("Roar", 0.0f, timeToRotate);
}

void FlameThrower::Roar() {
    if (!sounds || !TrapReach::InEarshot(transform().Position())) return;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sounds->flame);
}
