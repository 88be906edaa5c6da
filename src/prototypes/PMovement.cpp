/*
 * Remembers where the button went down and, on release, compares the two points and logs the
 * direction of the drag.
 */
#include "prototypes/PMovement.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/system/DebugLog.h"

void PMovement::Update() {
    if (input().GetButtonDown(Input::kFire1)) {
        startTouchPosition = input().MousePosition();
    } else if (input().GetButtonUp(Input::kFire1)) {
        endTouchPosition = input().MousePosition();
        DetectSwipe();
    }
}

void PMovement::DetectSwipe() {
    // The length is checked before the direction, so a tap logs nothing. A drag of (60, -20) is
    // about 63 long, passes 50 and logs a right swipe.
    if (glm::distance(startTouchPosition, endTouchPosition) <= swipeThreshold) return;
    const float dx = endTouchPosition.x - startTouchPosition.x;
    const float dy = endTouchPosition.y - startTouchPosition.y;
    // A swipe at exactly 45 degrees counts as vertical.
    if (std::abs(dx) > std::abs(dy)) {
        log().Log(dx > 0.0f ? "Right swipe detected!" : "Left swipe detected!");
    } else {
        log().Log(dy > 0.0f ? "Up swipe detected!" : "Down swipe detected!");
    }
}
