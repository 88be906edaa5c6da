#pragma once

#include "core/Types.h"

class Scene;
class Transform;

// The "Watch replay" button and the line under it that tells why a replay cannot play, on the
// menu and on the game-over panel.
class ReplayButtonBuilder {
public:
    static void Build(Scene& scene, Transform& parent, Vec2 position, Vec2 buttonSize = {620.0f, 120.0f});

    static constexpr const char* kWatchButton = "ButtonWatchReplay";
    static constexpr const char* kMessage = "TextReplayMessage";
};
