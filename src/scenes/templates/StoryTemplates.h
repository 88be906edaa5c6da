#pragma once

#include "platform/object/Template.h"

class TemplateRegistry;

// The story's templates: the event tile that the strip places every 50th row.
class StoryTemplates {
public:
    static constexpr const char* kEventTile = "EventTile";

    static void Register(TemplateRegistry& registry);

    // A golden rune slab under a floating, glowing crystal, seen from far down the strip; its
    // TileEvent watches a box one cell to each side.
    static Template EventTile();
};
