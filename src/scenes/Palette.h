#pragma once

#include "core/Color.h"

class Application;

// The colours of the HUD's bars and screen-edge glows and of the danger cues. The standard set is
// the game's own look; the colour-blind friendly set keeps every cue apart by brightness as well
// as hue (bright yellow hunger, sky-blue experience, a near-white fog glow deepest at the bottom, a
// mid purple hurt glow) and marks the traps by shape too: striped spike plates with bright tips,
// lit frames round the arrow slits and white streaks behind the arrows, flames with a white core
// in a dark orange edge.
struct Palette {
    Color hungerFill;
    Color experienceFill;
    Color starving;
    Color hungerEdge;
    Color fogEdge;
    Color hurtEdge;

    Color spikeTip;
    float spikeTipGlow;
    // Dark bars across the spike plate's face, in stripeColor on a plate of spikePlate.
    bool spikeStripes;
    Color spikePlate;
    Color stripeColor;
    Color fletching;
    Color arrowStreak;
    // A lit frame round each arrow slit, so the lanes' ends show from afar.
    bool slitFrames;
    Color slitFrame;
    Color flameCore;
    Color flameEdge;

    static const Palette kStandard;
    static const Palette kColourBlind;
    // The set the player chose.
    static const Palette& Of(const Application& app);
};
