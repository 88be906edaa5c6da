#pragma once

#include <memory>
#include <string>

#include "story/StoryCatalogueReader.h"

class Scene;
class StoryEventPooler;

// A catalogue read and checked once and shared by every build of the scenes that play it.
using StoryCatalogue = std::shared_ptr<const StoryCatalogueReader::Result>;

// The scene's story catalogue: a StoryEventPooler holding the events of the catalogue. One that
// could not be read or failed its checks is told on stderr and in the log, and the pooler is left
// empty, so the scene runs without story events. A null catalogue reads the shipped one.
class StoryRig {
public:
    static StoryEventPooler& Build(Scene& scene, const StoryCatalogue& catalogue);

    // Reads and checks a catalogue file, the shipped one for an empty name.
    static StoryCatalogue Read(const std::string& catalogueFile);
    // The catalogue the game ships with.
    static std::string DefaultCatalogueFile();
};
