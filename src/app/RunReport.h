#pragma once

#include <nlohmann/json.hpp>
#include <string>

class Application;
class DamageTally;
class HurtEdgeFlash;
class KeyValueStore;
class Scene;
class TileEventUIHandler;

// The summary of a run written at exit (and whenever an input script asks for a snapshot): the
// one place in app/ that reads the game's own components. A value the loaded scene has no source
// for is null. "sounds" counts every clip the audio device played in the run, by name;
// "damageTaken" the health the player lost, by source, and "causeOfDeath" the source that took the
// last of it (null while the player lives); "stitcher" tells the module stitcher's loads
// and the indices of its active modules; "controlled" is where a prototype controller's object
// stands, as [x, y, z]. The stored volume and quality are what the key-value store holds;
// "quality" is the level in force; "prompt" is the tutorial line on screen (null when none shows).
// "story" tells the event on screen and its stage, the catalogue indices started, the last outcome
// line and the effects of the last pick. "mealsRefused" counts the meals refused at a full meter.
// "options" are the stored switches of the settings panel. "feedback" counts the hurt flashes and
// damage numbers shown in the run, the numbers on screen and the enemies showing their strike's
// wind-up now, and whether the fog's kill was shown. "store" tells whether progress is being
// saved, why not, and the gold kept after a failed bank that the settings file does not hold yet.
// "tuning" names the file the game's numbers were read from.
class RunReport {
public:
    static nlohmann::ordered_json Build(Application& app, long long frames, double seconds);
    // Writes the report to a file, or to standard output for "-". False, with the reason in
    // `error`, when the file cannot be written.
    static bool Write(const nlohmann::ordered_json& report, const std::string& destination,
                      std::string& error);

private:
    static nlohmann::ordered_json Store(const KeyValueStore& store);
    static void AddSceneState(const Scene& scene, nlohmann::ordered_json& report);
    static nlohmann::ordered_json Story(const TileEventUIHandler& presenter);
    // Food, hunger, experience and level, the upgrades chosen and the rests taken.
    static void AddSurvival(const Scene& scene, nlohmann::ordered_json& report);
    // Every named text, by object name, with what it reads now.
    static nlohmann::ordered_json Texts(const Scene& scene);
    // Every named panel group, by object name: true while it is shown.
    static nlohmann::ordered_json Panels(const Scene& scene);
    // The object of the scene's prototype controller, PC2 or PlayerController, if it has one.
    static nlohmann::ordered_json ControlledPosition(const Scene& scene);
    static nlohmann::ordered_json DamageTaken(const DamageTally& tally);
    static nlohmann::ordered_json Feedback(const Scene& scene, const HurtEdgeFlash& flash);
};
