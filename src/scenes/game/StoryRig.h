#pragma once

#include <string>

class Scene;
class StoryEventPooler;

// The scene's story catalogue: a StoryEventPooler holding the events read and checked from the
// catalogue file. A file that cannot be read or fails its checks is told on stderr and in the log,
// and the pooler is left empty, so the scene runs without story events. An empty file name reads
// the shipped catalogue.
class StoryRig {
public:
    static StoryEventPooler& Build(Scene& scene, const std::string& catalogueFile);

    // The catalogue the game ships with.
    static std::string DefaultCatalogueFile();
};
