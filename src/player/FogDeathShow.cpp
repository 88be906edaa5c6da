/*
 * Plays a one-time effect when a fog hit kills the player. Start binds to the player's hurt event,
 * OnHurt latches shown_ and captures the death figure, and from then on Update moves elapsed_
 * forward and turns Closed into veil alpha and figure tint.
 */
#include "player/FogDeathShow.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/PanelGroup.h"
#include "player/PlayerSquare.h"

void FogDeathShow::Start() {
    if (veil) veil->alpha = 0.0f;
    player_ = scene().FindObjectOfType<PlayerSquare>();
    if (player_) player_->hurt.Bind(*this, &FogDeathShow::OnHurt);
}

void FogDeathShow::OnHurt(int /*lost*/, DamageTally::Source source) {
    // PlayerSquare sets isDead before it raises hurt, so the killing blow already reads as dead
    // here, while a fog hit the player survives is ignored.
    if (shown_ || source != DamageTally::Source::Fog || !PlayerSquare::isDead) return;
    shown_ = true;
    PlayerSquare* player = player_.Get();
    if (!player) return;
    figure_ = player->playerDeath;
    // The player's own object is switched off by now; its death figure stands where the model stood.
    const Transform& pose = player->playerModel ? player->playerModel->transform() : player->transform();
    if (engulfFX) scene().Instantiate(engulfFX, pose.Position(), kIdentityRotation);
    if (figure_) frost_.Capture(*figure_);
}

float FogDeathShow::Closed() const {
    if (!shown_) return 0.0f;
    return closeSeconds > 0.0f ? std::clamp(elapsed_ / closeSeconds, 0.0f, 1.0f) : 1.0f;
}

void FogDeathShow::Update() {
    if (!shown_ || elapsed_ >= closeSeconds) return;
    elapsed_ += time().DeltaTime();
    const float closed = Closed();
    // Fast at first, then slowing: half the time gives 0.75, so a veilAlpha of 0.45 stands at
    // about 0.34.
    const float eased = 1.0f - (1.0f - closed) * (1.0f - closed);
    if (veil) veil->alpha = veilAlpha * eased;
    if (figure_) frost_.Apply(frostColor, frostAmount * eased, 0.25f);
}
