/*
 * Runs the spike as a chain of callbacks: MoveUp's tween ends in CompleteUp, which strikes and
 * starts the sink, and the sink ends in CompleteDown, which calls MoveUp again by name after a
 * wait. Awake registers that name, and Start records the resting place before the first rise.
 */
#include "traps/SpikeTrap.h"

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "frontend/AudioManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/system/Diagnostics.h"
#include "platform/tween/TweenManager.h"
#include "player/PlayerSquare.h"
#include "player/TrapReach.h"
#include "traps/TrapSounds.h"

void SpikeTrap::Awake() {
    RegisterCall("MoveUp", [this] { MoveUp(); });
}

// The first enabling comes before startPos is recorded, so the spike rests at its parent's origin.
void SpikeTrap::OnEnable() {
    PutSpikeAtRest();
}

void SpikeTrap::OnDisable() {
    PutSpikeAtRest();
}

void SpikeTrap::PutSpikeAtRest() {
    if (spike) spike->transform().SetLocalPosition(startPos);
}

bool SpikeTrap::IsRaised() const {
    // The margin keeps tiny differences in position from counting as raised.
    return spike && spike->transform().LocalPosition().y > startPos.y + kRaisedMargin;
}

void SpikeTrap::Start() {
    sounds = scene().FindObjectOfType<TrapSounds>();
    if (!spike) {
        diagnostics().Report("has no spike to move; the trap stays still", gameObject().name);
        return;
    }
    startPos = spike->transform().LocalPosition();
    MoveUp();
}

void SpikeTrap::MoveUp() {
    if (!spike) return;
    // The target is measured from startPos, not from where the spike is now, so repeated rises
    // never creep upward.
    tweens()
        .MoveLocalY(spike->transform(), startPos.y + spikeYIncrease, animTime)
        .SetEase(animEase)
        .OnComplete([this] { CompleteUp(); });
}

void SpikeTrap::CompleteUp() {
    // The strike is centred on the spike's current position, so it comes before the sink starts.
    Strike();
    tweens().MoveLocal(spike->transform(), startPos, animTime).SetEase(animEase).OnComplete([this] {
        CompleteDown();
    });
}

void SpikeTrap::Strike() {
    const Vec3 point = spike->transform().Position();
    if (sounds && TrapReach::InEarshot(point)) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sounds->spike);
    }
    // Each collider counts on its own: an object with two such colliders is hit twice.
    for (Collider* collider : physics().OverlapSphere(point, kStrikeRadius)) {
        if (collider->CompareTag(Tags::kEnemy)) {
            if (Enemy* enemy = collider->gameObject().GetComponent<Enemy>()) enemy->TakeDamage(damage);
        }
        if (collider->CompareTag(Tags::kPlayer)) {
            if (PlayerSquare* player = collider->gameObject().GetComponent<PlayerSquare>())
                player->TakeDamageFrom(damage, DamageTally::Source::Spike);
        }
    }
}

// With the default settings a full cycle takes 0.2 + 0.2 + 1 = 1.4 seconds.
void SpikeTrap::CompleteDown() {
    Invoke("MoveUp", waitWhenHidden);
}
