#pragma once

#include "platform/object/Component.h"

// How many rest points the player has used in this run: each removes itself once used, so the
// run keeps its own count.
class RestRecord : public Component {
public:
    int restPointsUsed = 0;
};
