#pragma once

#include "core/Types.h"

// The two values of the player's run that the whole game reads: where the player is headed and
// whether the run is over. They belong to the process, not to a scene; the player's setup puts
// them back at the start of every run. PlayerSquare carries them as its own, so code that only
// reads them includes this header, not the player's.
struct PlayerRun {
    // The cell the player is hopping to or last hopped to; after a strike, the struck enemy's
    // cell lowered by 0.5.
    static inline Vec3 targetPosition{0.0f};
    // The player has died in this run; it stops the player, the fog and the enemies.
    static inline bool isDead = false;
};
