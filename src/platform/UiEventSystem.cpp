/*
 * Defines pointer processing as a no-op that leaves the input unread.
 */
#include "platform/UiEventSystem.h"

void UiEventSystem::ProcessPointer(Input& /*input*/) {}
