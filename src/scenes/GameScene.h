#pragma once

#include <memory>

#include "scenes/game/StoryRig.h"

class Application;

class CamFollow;
class PlayerSquare;
class Scene;
class SoundBank;
class StoryEventPooler;
class TemplateRegistry;
class Transform;
struct Tuning;

// The game: the strip under a sun, the player on the starting area, and everything that plays
// around it, with the tutorial prompts and, unless the application skips it, the opening
// narrative. The one place that assembles the scene from its builders.
class GameScene {
public:
    static constexpr int kBuildIndex = 1;
    static constexpr const char* kName = "Game";

    // The story events come from storyCatalogue; null plays the shipped catalogue.
    // Whether a run started now opens with the narrative.
    static bool WantsOpening(Application& app);
    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                      const StoryCatalogue& storyCatalogue, const std::shared_ptr<const Tuning>& tuning);

    // What a run needs around the player, wherever it stands: the audio, the HUD with its panels,
    // the story events, the player with its hunger and experience, and the camera rig with the fog.
    // The player and the rig start at the origin. A null storyCatalogue reads the shipped one. The
    // player's health and survival take their numbers from the templates' tuning.
    struct Cast {
        PlayerSquare& player;
        CamFollow& cameraRig;
        Transform& hudCanvas;
        StoryEventPooler& stories;
    };
    static Cast BuildCast(Scene& scene, const std::shared_ptr<const SoundBank>& sounds,
                          const TemplateRegistry& templates, const StoryCatalogue& storyCatalogue = nullptr);
};
