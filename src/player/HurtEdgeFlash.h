#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/DamageTally.h"

class PanelGroup;
class PlayerSquare;

// Reddens the screen's edges for a moment whenever the player is hurt: the group over the red
// edge jumps to `peakAlpha` and fades out over `duration` seconds of real time. A blow that
// takes a larger share of the health flashes longer, up to twice as long.
class HurtEdgeFlash : public Component {
public:
    Ref<PanelGroup> edge;
    float peakAlpha = 0.7f;
    float duration = 0.45f;
    // Hurts shown in this run.
    int flashes = 0;

    void Start() override;
    void Update() override;

    // Starts a flash; share is the part of the maximum health the blow took.
    void Flash(float share);
    float Alpha() const;

private:
    void OnHurt(int lost, DamageTally::Source source);

    Ref<PlayerSquare> player_;
    float length_ = 0.0f;
    float left_ = 0.0f;
};
