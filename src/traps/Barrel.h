#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;

// A barrel with hit points, for scenes that dress a trap with one. It has no behaviour.
class Barrel : public Component {
public:
    // Settings, from the scene.
    // Its strength, which nothing lowers yet.
    int hitPoint = 10;
    // The puff a scene may show where it stood.
    Ref<GameObject> puff;
};
