#pragma once

#include "platform/object/Component.h"

// Marks the root of an enemy template. It has no behaviour: Enemy drives the enemy.
class EnemyController : public Component {};
