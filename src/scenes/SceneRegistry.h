#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenes/game/StoryRig.h"

class Application;
class LabLayout;
class SoundBank;
struct Tuning;

// Registers every scene of the game by build index and name. The Lab is registered only when it
// is given a layout to be built from; every load of it, a play-again too, builds that layout.
// The game and the Lab play the story events of storyCatalogue, read once for every build of
// them; null reads the shipped catalogue.
// Every scene takes the game's numbers from tuning, null for the shipped file; the launch's tuning
// also sets the fire's damage and is named in the application for the run report.
class SceneRegistry {
public:
    // Synthesizes the game's sounds once, for all the scenes.
    static void RegisterAll(Application& app, std::shared_ptr<const LabLayout> lab = nullptr,
                            const StoryCatalogue& storyCatalogue = nullptr,
                            std::shared_ptr<const Tuning> tuning = nullptr);
    // With sounds already made, such as one bank shared by many test runs.
    static void RegisterAll(Application& app, const std::shared_ptr<const SoundBank>& sounds,
                            std::shared_ptr<const LabLayout> lab = nullptr,
                            const StoryCatalogue& storyCatalogue = nullptr,
                            std::shared_ptr<const Tuning> tuning = nullptr);

    // Every scene a run can start in, the Lab too, as (build index, name) in build order: what
    // --help and a refused --scene list.
    static std::vector<std::pair<int, std::string>> Names();
};
