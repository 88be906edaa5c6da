#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;

// A barrel with hit points, for scenes that dress a trap with one. It has no behaviour.
class Barrel : public Component {
public:
    int hitPoint = 10;
    Ref<GameObject> puff;
};
