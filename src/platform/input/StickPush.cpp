/*
 * Remembers the one direction being pushed, so that the same button pressed on the way out is
 * released on the way back.
 */
#include "platform/input/StickPush.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

void StickPush::Feed(float x, float y, Input& input) {
    const float tilt = std::max(std::abs(x), std::abs(y));
    if (pushed_) {
        // A push begun at 0.6 survives a tilt of 0.4 and ends at 0.2; even a change of direction
        // waits for that.
        if (tilt < kReleased) Release(input);
        return;
    }
    if (tilt < kDeadZone) return;
    if (std::abs(y) > std::abs(x)) {
        pushed_ = y > 0.0f ? PadButton::Up : PadButton::Down;
    } else {
        pushed_ = x > 0.0f ? PadButton::Right : PadButton::Left;
    }
    input.PressPadButton(*pushed_);
}

void StickPush::Release(Input& input) {
    if (pushed_) input.ReleasePadButton(*pushed_);
    pushed_.reset();
}
