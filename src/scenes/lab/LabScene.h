#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scenes/game/StoryRig.h"
#include "scenes/lab/LabLayoutReader.h"

class LabLayout;
class Scene;
class SoundBank;
struct Tuning;

// The test bench: the real player, HUD, audio and camera rig with its fog on a small hand-made
// grid read from a layout file, with no generator, so a behaviour can be tried on exactly the
// cells it needs. Reached with --scene Lab and, for another layout than the default, --layout.
class LabScene {
public:
    static constexpr int kBuildIndex = 2;
    static constexpr const char* kName = "Lab";

    static void Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds, const LabLayout& layout,
                      const StoryCatalogue& storyCatalogue, const std::shared_ptr<const Tuning>& tuning);

    // Whether a scene asked for by name or build index is the Lab.
    static bool IsNamedBy(std::string_view scene);
    // The given layout file, or the default one when none is given; its objects must name
    // templates the game has.
    static LabLayoutReader::Result ReadLayout(const std::string& file, std::shared_ptr<const Tuning> tuning);
    static std::string DefaultLayoutFile();
};
