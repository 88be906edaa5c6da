/*
 * Flies a shot to its destination by tween and ends it on whichever comes first, touching the
 * player or arriving.
 */
#include "enemies/RangeProjectile.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenManager.h"
#include "player/PlayerSquare.h"

void RangeProjectile::Start() {
    tweens().Move(transform(), destination, moveSpeed).SetSpeedBased().OnComplete([this] { DisableMe(); });
}

void RangeProjectile::OnTriggerEnter(Collider& other) {
    if (ended || !other.CompareTag(Tags::kPlayer)) return;
    PlayerSquare* player = other.gameObject().GetComponent<PlayerSquare>();
    if (!player) return;
    player->TakeDamageFrom(damage, DamageTally::Source::Projectile);
    DisableMe();
}

void RangeProjectile::DisableMe() {
    // A hit and the arrival can both call this; the flag keeps effect and destruction to one time.
    if (ended) return;
    ended = true;
    // The flight moves this transform, so it is stopped before the object goes.
    tweens().Kill(transform());
    if (destroyFX) scene().Instantiate(destroyFX, transform().Position(), kIdentityRotation);
    scene().Destroy(gameObject());
}
