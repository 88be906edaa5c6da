#include "enemies/EnemyWindUp.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"
#include "player/PlayerSquare.h"

namespace {

constexpr float kGlow = 0.5f;

}  // namespace

void EnemyWindUp::Start() {
    if (!enemy || !model) {
        diagnostics().Report("EnemyWindUp needs an enemy and its model; it shows no tell", gameObject().name);
        return;
    }
    modelScale_ = model->transform().LocalScale();
    tint_.Capture(*model);
}

// Mirrors the enemy's decision: a player within striking reach when the rest runs out is struck.
float EnemyWindUp::Measure(bool& crouching) const {
    crouching = false;
    const Enemy* e = enemy.Get();
    if (!e || PlayerSquare::isDead) return 0.0f;
    if (!e->ProcessCompleted()) return e->IsAttacking() ? 1.0f : 0.0f;
    const float lead = std::min(windUpSeconds, e->waitTime);
    if (lead <= 0.0f || e->CurrentWaitTime() > lead || e->health <= 0 || !e->Player()) return 0.0f;
    // Most enemies of the strip rest rows away from the player: their booked cell tells at once.
    if (std::abs(e->NowPos().z - PlayerSquare::targetPosition.z) > e->chasePlayerDistance + 1.0f) return 0.0f;
    const Vec3 here = e->transform().Position();
    const Vec3 player = e->Player()->transform().Position();
    const float d = Enemy::HorizontalDistance(here, player);
    if (d > Enemy::kStrikeReach || d >= e->chasePlayerDistance) return 0.0f;
    crouching = true;
    return std::clamp(1.0f - e->CurrentWaitTime() / lead, 0.0f, 1.0f);
}

void EnemyWindUp::LateUpdate() {
    if (!model) return;
    bool crouching = false;
    const float strength = Measure(crouching);
    if (strength == strength_ && crouching == crouching_) return;
    if (crouching && !crouching_) ++windUps;
    Show(strength, crouching);
}

void EnemyWindUp::Show(float strength, bool crouching) {
    strength_ = strength;
    crouching_ = crouching;
    const float low = crouching ? crouch * strength : 0.0f;
    model->transform().SetLocalScale(modelScale_ * Vec3(1.0f + low * 0.5f, 1.0f - low, 1.0f + low * 0.5f));
    tint_.Apply(tellColor, strength * 0.7f, kGlow);
}

void EnemyWindUp::OnDisable() {
    // An enemy on its way out leaves its model as it is.
    if (model && !gameObject().IsDestroyed() && !model->IsDestroyed()) Show(0.0f, false);
}
