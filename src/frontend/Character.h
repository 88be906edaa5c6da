#pragma once

// One of the figures a player can travel as: what the gallery shows and sells, and what a run
// builds for it. The scenes' templates and the sound bank hold what these names name.
struct Character {
    // Stable: the store keeps whether it is owned under a key made from it.
    const char* id;
    // As the gallery shows it.
    const char* name;
    // Banked gold it costs; 0 is owned from the start.
    int price;
    const char* modelTemplate;
    const char* deathTemplate;
    // Its hop sounds are the bank's clips whose names start so.
    const char* hopClips;
};
