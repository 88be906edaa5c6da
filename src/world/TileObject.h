#pragma once

#include "platform/object/Component.h"

// Marks an object that stands on a tile (grass, leaves, a feature). It has no behaviour.
class TileObject : public Component {};
