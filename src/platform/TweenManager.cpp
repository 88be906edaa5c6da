/*
 * Defines the update as a no-op that ignores both time steps.
 */
#include "platform/TweenManager.h"

void TweenManager::Update(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
