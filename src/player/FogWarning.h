#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AudioSource;
class CamFollow;
class PanelGroup;

// Warns the player before the fog catches them: as the fog comes within warnDistance of the
// catch, the screen's edges tint and a low rumble swells, both from nothing to their full
// strength at the catch itself. Both stop once the player is dead.
class FogWarning : public Component {
public:
    Ref<CamFollow> fog;
    // The group over the edge tint; its alpha is the tint's strength.
    Ref<PanelGroup> tint;
    // A looping source holding the rumble.
    Ref<AudioSource> rumble;
    float warnDistance = 2.0f;
    float fullTintAlpha = 0.6f;
    float fullRumbleVolume = 0.7f;

    void Start() override;
    void Update() override;

    // 0 while the fog is warnDistance or more from the catch, rising to 1 at the catch.
    float Closeness() const;

private:
    void ShowTint(float closeness);
    void SoundRumble(float closeness);
};
