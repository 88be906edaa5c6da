#pragma once

#include "platform/object/Component.h"

// Marks the object that holds the strip's generator. It has no behaviour.
class TilesManager : public Component {};
