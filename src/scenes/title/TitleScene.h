#pragma once

#include <memory>

class Scene;
class SoundBank;
struct Tuning;

// Scene 0, the main menu: the game's name and the menu's panels over a little scene of the
// traveller on the paving with the fog behind. The one place that assembles it from its builders.
class TitleScene {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr const char* kName = "MainMenu";

    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, int gameSceneIndex,
                      const std::shared_ptr<const Tuning>& tuning);
};
