#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Arrow;
class MeshRenderer;

// A pale streak behind an arrow in flight, so a flying arrow reads at a glance and a resting one
// (inside its tower) shows nothing. It only reads the arrow.
class ArrowTrail : public Component {
public:
    Ref<Arrow> arrow;
    Ref<MeshRenderer> streak;

    void LateUpdate() override;

private:
    bool shown_ = true;
};
