#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Arrow;
class MeshRenderer;

// Shows the streak behind an arrow while it flies, so a flying arrow reads at a glance and a
// resting one (inside its tower) shows nothing; the streak starts hidden. It only reads the arrow.
class ArrowTrail : public Component {
public:
    // Settings, from the template.
    // The arrow watched, and the streak shown behind it in flight.
    Ref<Arrow> arrow;
    Ref<MeshRenderer> streak;

    void LateUpdate() override;

private:
    bool shown_ = false;
};
