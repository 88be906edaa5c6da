/*
 * Turns the fog's distance to its catch into one closeness value per frame, which sets both the
 * tint's alpha and the rumble's volume. With no fog, a dead player or an unusable warnDistance the
 * value is 0, which clears the tint and stops the sound.
 */
#include "player/FogWarning.h"

#include <algorithm>

#include "core/PlayerRun.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/system/Diagnostics.h"
#include "platform/ui/PanelGroup.h"
#include "player/CamFollow.h"

void FogWarning::Start() {
    if (!fog) diagnostics().Report("FogWarning has no fog to watch; it stays silent", gameObject().name);
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (!(warnDistance > 0.0f))
        diagnostics().Report("FogWarning needs a warnDistance above 0; it stays silent", gameObject().name);
}

float FogWarning::Closeness() const {
    if (!fog || PlayerRun::isDead || !(warnDistance > 0.0f)) return 0.0f;
    // With warnDistance 2, a fog 0.5 from the catch gives 0.75, and a tint of 0.45 at
    // fullTintAlpha 0.6.
    return std::clamp(1.0f - fog->DistanceToCatch() / warnDistance, 0.0f, 1.0f);
}

void FogWarning::Update() {
    const float closeness = Closeness();
    ShowTint(closeness);
    SoundRumble(closeness);
}

void FogWarning::ShowTint(float closeness) {
    if (tint) tint->alpha = fullTintAlpha * closeness;
}

// The rumble only plays while the fog is near, so a player far ahead hears nothing of it.
void FogWarning::SoundRumble(float closeness) {
    if (!rumble) return;
    rumble->volume = fullRumbleVolume * closeness;
    if (closeness <= 0.0f) {
        rumble->Stop();
    } else if (!rumble->isPlaying()) {
        rumble->Play();
    }
}
