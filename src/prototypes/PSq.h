#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Text;

// Shows in a label whether the primary pointer button was just pressed or let go.
class PSq : public Component {
public:
    Ref<Text> textInfo;

    void Update() override;
};
