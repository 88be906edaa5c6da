#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Image;
class Text;

// How many rest points the player has used in this run: each removes itself once used, so the
// run keeps its own count. It also holds the screen a rest fades to, for the rest points that the
// strip makes long after the scene was built.
class RestRecord : public Component {
public:
    int restPointsUsed = 0;
    Ref<Image> sleepPanel;
    Ref<Text> textSleep;
};
