/*
 * Tints the player's model on each hurt event and fades the tint in unscaled time. Start captures
 * the model before binding, so the tint has its target before a hit can arrive; Flash refills
 * left_, and Update runs it down.
 */
#include "player/HurtFlash.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"
#include "platform/time/Time.h"
#include "player/PlayerSquare.h"

namespace {

// The flash stays bright for a moment, then falls away quickly.
constexpr float kGlow = 0.6f;

}  // namespace

void HurtFlash::Start() {
    PlayerSquare* player = gameObject().GetComponent<PlayerSquare>();
    if (!player || !model) {
        diagnostics().Report("HurtFlash needs a PlayerSquare on its object and a model; it shows nothing",
                             gameObject().name);
        return;
    }
    tint_.Capture(*model);
    player->hurt.Bind(*this, &HurtFlash::OnHurt);
}

void HurtFlash::OnHurt(int /*lost*/, DamageTally::Source /*source*/) {
    Flash();
}

void HurtFlash::Flash() {
    ++flashes;
    left_ = duration;
    tint_.Apply(flashColor, 1.0f, kGlow);
}

float HurtFlash::Strength() const {
    // A duration of zero or less counts as no flash, which also avoids dividing by zero.
    return duration > 0.0f ? std::clamp(left_ / duration, 0.0f, 1.0f) : 0.0f;
}

void HurtFlash::Update() {
    if (left_ <= 0.0f) return;
    left_ -= time().UnscaledDeltaTime();
    const float strength = Strength();
    // Squaring makes the colour fall away early: half the time left leaves a quarter of the tint.
    tint_.Apply(flashColor, strength * strength, kGlow);
}

// Update may not run again to finish the fade, so the colours are put back here, and left_ is
// cleared so that no old flash resumes on enabling.
void HurtFlash::OnDisable() {
    left_ = 0.0f;
    tint_.Restore();
}
