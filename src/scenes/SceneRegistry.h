#pragma once

#include <memory>

class Application;
class SoundBank;

// Registers every scene of the game by build index and name.
class SceneRegistry {
public:
    // Synthesizes the game's sounds once, for all the scenes.
    static void RegisterAll(Application& app);
    // With sounds already made, such as one bank shared by many test runs.
    static void RegisterAll(Application& app, const std::shared_ptr<const SoundBank>& sounds);
};
