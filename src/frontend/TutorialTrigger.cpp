/*
 * Turns nearby colliders into hint requests, by a sphere scan each physics step and by trigger
 * contact. TextTutorial decides whether a request is accepted, and its two flags tell this
 * component when to stop scanning.
 */
#include "frontend/TutorialTrigger.h"

#include "core/Tags.h"
#include "frontend/TextTutorial.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/system/DebugLog.h"
#include "platform/time/Time.h"
#include "platform/ui/TextFormat.h"

void TutorialTrigger::Start() {
    tt = scene().FindObjectOfType<TextTutorial>();
}

void TutorialTrigger::FixedUpdate() {
    log().Log(TextFormat::FormatFloat(static_cast<float>(time().SinceStart())));
    TextTutorial* prompts = tt.Get();
    if (!prompts) return;
    // Only the first collider of either kind counts, even when its hint has been shown already.
    for (Collider* near : physics().OverlapSphere(transform().Position(), kRadius)) {
        if (near->CompareTag(Tags::kEnemy)) {
            // A request dropped because another line is showing leaves showEnemy false, so later
            // steps ask again for as long as the enemy is the first match.
            prompts->ShowEnemy();
            break;
        }
        if (near->CompareTag(Tags::kBush)) {
            prompts->ShowKetupat();
            break;
        }
    }
    // The flags are set only when a hint is accepted, so a dropped request cannot end the scan
    // early.
    if (prompts->showEnemy && prompts->showKetupat) SetEnabled(false);
}

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    TextTutorial* prompts = tt.Get();
    if (!prompts) return;
    if (other.CompareTag(Tags::kBush)) prompts->ShowKetupat();
    if (other.CompareTag(Tags::kEnemy)) prompts->ShowEnemy();
}
