#pragma once

#include "platform/system/Application.h"

class PlayerSquare;
class RunRecordKeeper;
class Scene;

// The run's seed and its place in the history: the strip is played from a seed the game over panel
// can show, and the run is kept in the history when it ends.
class RunHistoryRig {
public:
    // A seed for a run that was given none, drawn from the shared generator and short enough to
    // type, so a seeded launch plays the same strips run after run.
    static uint64_t DrawSeed();
    // Takes the seed of the run about to be built (Application::nextRun, else DrawSeed) and seeds
    // the shared generator with it. Called before anything of the run draws a random number, so one
    // seed always plays the same strip.
    static Application::RunSeed SeedRun(Application& app);
    // The keeper of the run, on an object of its own, with the game-over panel's record and seed
    // lines and the pause panel's way back to the menu.
    static RunRecordKeeper& Build(Scene& scene, PlayerSquare& player, const Application::RunSeed& run);

    static constexpr const char* kRecordText = "TextRecord";
    static constexpr const char* kSeedText = "TextSeed";
};
