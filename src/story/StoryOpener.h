#pragma once

#include "platform/object/Component.h"

// Opens one story event of the catalogue as the scene begins, so a tester reaches any event at
// once instead of hopping to an event tile.
class StoryOpener : public Component {
public:
    int storyIndex = 0;

    void Start() override;
};
