#include "traps/Arrow.h"

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenManager.h"
#include "player/PlayerSquare.h"
#include "player/TrapReach.h"

void Arrow::Start() {
    oriPos = transform().LocalPosition();
}

Vec3 Arrow::RestPoint() const {
    return InParentSpace(oriPos);
}

Vec3 Arrow::EndPoint() const {
    return InParentSpace({oriPos.x, oriPos.y, moveDistance});
}

Vec3 Arrow::InParentSpace(const Vec3& local) const {
    const Transform* parent = transform().Parent();
    return parent ? parent->Position() + parent->Rotation() * (local * parent->LossyScale()) : local;
}

void Arrow::Launch() {
    SpawnPuff();
    DoReset();
    isLaunched = true;
    tweens().MoveLocalZ(transform(), moveDistance, moveSpeed).SetSpeedBased().OnComplete([this] {
        DisableMe();
    });
}

void Arrow::DisableMe() {
    SpawnPuff();
    DoReset();
}

void Arrow::DoReset() {
    isLaunched = false;
    // An unfinished flight jumps to its end first, with its puff there.
    tweens().Kill(transform(), true);
    transform().SetLocalPosition(oriPos);
}

void Arrow::SpawnPuff() {
    // An arrow going with its tower or its scene leaves nothing: a scene being torn down is
    // walking its objects and must not get new ones.
    if (gameObject().IsDestroyed()) return;
    const Vec3 at = transform().Position() - transform().Forward() * kPuffBehind;
    if (psPuff && TrapReach::InView(at)) scene().Instantiate(psPuff, at, kIdentityRotation);
}

void Arrow::OnDisable() {
    SpawnPuff();
    DoReset();
}

void Arrow::OnTriggerEnter(Collider& other) {
    if (!isLaunched) return;
    tweens().Kill(transform());
    // Only one hit per flight: the flight ends at the first touch, whatever it touched.
    if (other.CompareTag(Tags::kPlayer)) {
        if (PlayerSquare* player = other.gameObject().GetComponent<PlayerSquare>()) {
            SpawnPuff();
            player->TakeDamageFrom(damage, DamageTally::Source::Arrow);
        }
    }
    if (other.CompareTag(Tags::kEnemy)) {
        if (Enemy* enemy = other.gameObject().GetComponent<Enemy>()) {
            SpawnPuff();
            enemy->TakeDamage(damage);
        }
    }
    DoReset();
}
