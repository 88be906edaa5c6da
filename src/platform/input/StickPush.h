#pragma once

#include <optional>

#include "platform/input/PadButton.h"

class Input;

// Turns an analogue stick into d-pad pushes: one push per tilt past the dead zone, towards the
// axis tilted most, and no other until the stick has come back near the centre, so a stick held
// over hops once, like a key held down.
class StickPush {
public:
    // A tilt counts from this far out (of 1) and ends once back within kReleased; the gap keeps a
    // stick resting near the edge from pushing twice.
    static constexpr float kDeadZone = 0.5f;
    static constexpr float kReleased = 0.3f;

    // x grows to the right and y upward, each from -1 to 1.
    void Feed(float x, float y, Input& input);
    // The stick is gone (the pad unplugged): a push under way ends.
    void Release(Input& input);

private:
    std::optional<PadButton> pushed_;
};
