/*
 * Defines the step as a no-op that ignores the elapsed time.
 */
#include "platform/PhysicsWorld.h"

void PhysicsWorld::Step(float /*deltaTime*/) {}
