#pragma once

#include "core/Types.h"
#include "platform/object/Component.h"

// Tells four-way swipes of the primary pointer apart and writes which one it saw to the log.
class PMovement : public Component {
public:
    void Update() override;

private:
    void DetectSwipe();

    Vec2 startTouchPosition{0.0f};
    Vec2 endTouchPosition{0.0f};
    // In screen pixels; a swipe must be longer than this.
    float swipeThreshold = 50.0f;
};
