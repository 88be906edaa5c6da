#pragma once

#include "platform/object/Component.h"

// Can put its object back to no rotation. Nothing in play calls XUpdate, so in play it has no
// effect; it acts once a caller is added.
class RemoveRotation : public Component {
public:
    bool resetRotationOnEnable = true;

    void XUpdate();
};
