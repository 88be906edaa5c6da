#pragma once

// How much stronger an enemy is when placed once the run has come beyond a row: its health is
// multiplied and its strike raised.
struct EnemyStrengthStep {
    float beyondZ = 0.0f;
    int healthFactor = 1;
    int attackBonus = 0;
};
