#pragma once

// The player's comfort settings in force: the front end's settings panel sets them and keeps them
// in the store, and whatever moves the view, picks a colour or sizes a text asks here.
struct Comfort {
    // No shakes, punches, bobbing or spinning: they still run their course (so what they wait
    // for, and the random draws they make, stay as they were) but move nothing.
    bool reducedMotion = false;
    // The HUD and the danger cues in colours told apart by brightness, with stripes and outlines.
    bool clearPalette = false;
    // Texts drawn larger, each shrunk back only as far as its box needs.
    bool largeText = false;

    static constexpr float kLargeTextScale = 1.3f;
    float TextScale() const { return largeText ? kLargeTextScale : 1.0f; }
};
