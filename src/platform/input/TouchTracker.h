#pragma once

#include <vector>

#include "platform/input/Input.h"

// The fingers on the screen between two frames, as a front end hears of them, turned into the
// touches and phases a frame's Input holds. A finger put down and lifted again before the next
// frame still shows as begun in that frame and as ended in the one after, so no tap is lost.
class TouchTracker {
public:
    enum class Change { Down, Move, Up };

    // True when the finger is the first on the screen, whose position is also the pointer's.
    bool Handle(int fingerId, Change change, const Vec2& position);
    // Hands this frame's touches to the input state; call once before each frame.
    void BeginFrame(Input& input);

private:
    std::vector<Touch> touches_;
    std::vector<int> endsNextFrame_;
};
