#pragma once

#include <memory>

class Scene;
class SoundBank;

// The game: the strip under a sun, and everything that plays on it.
class GameScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Game";

    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds);
};
