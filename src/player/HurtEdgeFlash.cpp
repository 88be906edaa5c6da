/*
 * Drives a screen-edge flash from the player's hurt event. OnHurt turns the loss into a share of
 * maximum health, Flash sets the length and the time left, and Update counts that down in unscaled
 * time and writes Alpha to the panel.
 */
#include "player/HurtEdgeFlash.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "platform/ui/PanelGroup.h"
#include "player/PlayerSquare.h"

void HurtEdgeFlash::Start() {
    PlayerSquare* player = scene().FindObjectOfType<PlayerSquare>();
    if (!player || !edge) {
        diagnostics().Report(
            "HurtEdgeFlash needs a player in the scene and an edge to fade; it shows nothing",
            gameObject().name);
        return;
    }
    edge->alpha = 0.0f;
    player_ = player;
    player->hurt.Bind(*this, &HurtEdgeFlash::OnHurt);
}

void HurtEdgeFlash::OnHurt(int lost, DamageTally::Source /*source*/) {
    // At least 1, so the division below never meets a zero maximum.
    const int most = player_ ? std::max(player_->maxHealth, 1) : 1;
    Flash(static_cast<float>(lost) / static_cast<float>(most));
}

void HurtEdgeFlash::Flash(float share) {
    ++flashes;
    // Losing 10 of 100 gives 1.4 times the duration, 0.63 s at 0.45; a quarter of the health or
    // more gives the full double.
    length_ = duration * (1.0f + std::clamp(share * 4.0f, 0.0f, 1.0f));
    left_ = length_;
    if (edge) edge->alpha = peakAlpha;
}

float HurtEdgeFlash::Alpha() const {
    if (length_ <= 0.0f) return 0.0f;
    const float t = std::clamp(left_ / length_, 0.0f, 1.0f);
    // Squared so the fade drops quickly and then trails off: with half the time left, a peak of
    // 0.7 shows 0.175.
    return peakAlpha * t * t;
}

void HurtEdgeFlash::Update() {
    if (left_ <= 0.0f) return;
    left_ -= time().UnscaledDeltaTime();
    if (edge) edge->alpha = Alpha();
}
