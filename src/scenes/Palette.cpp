/*
 * Defines two complete colour sets and picks one by a single comfort flag. Both last for the whole
 * program, so the reference Of returns stays valid. The flag is read on each call, so code that
 * keeps an earlier reference stays with the old set after the player switches.
 */
#include "scenes/Palette.h"

#include "platform/system/Application.h"

// The initialisers must follow the order in which Palette declares its fields. The stripe and
// frame colours are filled in although their flags are off here.
const Palette Palette::kStandard{
    .hungerFill = Color::FromBytes(246, 164, 58),
    .experienceFill = Color::FromBytes(96, 186, 250),
    .starving = Color::FromBytes(226, 64, 74),
    .hungerEdge = Color::FromBytes(255, 138, 34, 200),
    .fogEdge = Color::FromBytes(128, 164, 216),
    .hurtEdge = Color::FromBytes(214, 18, 32),
    .spikeTip = Color::FromBytes(200, 204, 214),
    .spikeTipGlow = 0.0f,
    .spikeStripes = false,
    .spikePlate = Color::FromBytes(96, 98, 108),
    .stripeColor = Color::FromBytes(96, 98, 108),
    .fletching = Color::FromBytes(236, 48, 52),
    .arrowStreak = Color::FromBytes(255, 110, 50, 170),
    .slitFrames = false,
    .slitFrame = Color::FromBytes(24, 20, 20),
    .flameCore = Color::FromBytes(255, 230, 120),
    .flameEdge = Color::FromBytes(255, 110, 30),
};

// The hunger fill, the starving colour and the hunger edge share one yellow, so a bar that turns
// to the starving colour looks no different in this set.
const Palette Palette::kColourBlind{
    .hungerFill = Color::FromBytes(240, 228, 66),
    .experienceFill = Color::FromBytes(86, 180, 233),
    .starving = Color::FromBytes(240, 228, 66),
    .hungerEdge = Color::FromBytes(240, 228, 66, 200),
    .fogEdge = Color::FromBytes(240, 244, 255),
    .hurtEdge = Color::FromBytes(204, 121, 167),
    .spikeTip = Color::FromBytes(255, 240, 90),
    .spikeTipGlow = 0.5f,
    .spikeStripes = true,
    .spikePlate = Color::FromBytes(240, 200, 40),
    .stripeColor = Color::FromBytes(20, 20, 24),
    .fletching = Color::FromBytes(86, 180, 233),
    .arrowStreak = Color::FromBytes(255, 255, 255, 210),
    .slitFrames = true,
    .slitFrame = Color::FromBytes(240, 228, 66),
    .flameCore = Color::FromBytes(255, 255, 235),
    .flameEdge = Color::FromBytes(213, 94, 0),
};

const Palette& Palette::Of(const Application& app) {
    return app.comfort.clearPalette ? kColourBlind : kStandard;
}
