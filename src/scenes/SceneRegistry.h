#pragma once

class Application;

// Registers every scene of the game by build index and name.
class SceneRegistry {
public:
    static void RegisterAll(Application& app);
};
