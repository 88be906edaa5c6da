/*
 * Collects finger events between frames in touches_, in the order the fingers went down.
 * BeginFrame hands a copy to the Input and then moves the phases on for the next frame.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

bool TouchTracker::Handle(int fingerId, Change change, const Vec2& position) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& touch) { return touch.fingerId == fingerId; });
    if (change == Change::Down) {
        if (found == touches_.end()) touches_.push_back({fingerId, position, TouchPhase::Began});
    } else if (found != touches_.end()) {
        found->position = position;
        // The phase stays Began so the coming frame sees the press; the queued id makes BeginFrame
        // turn it into Ended for the frame after.
        if (change == Change::Up && found->phase == TouchPhase::Began) {
            endsNextFrame_.push_back(fingerId);
        } else if (change == Change::Up) {
            found->phase = TouchPhase::Ended;
        } else if (found->phase != TouchPhase::Began) {
            found->phase = TouchPhase::Moved;
        }
    }
    return !touches_.empty() && touches_.front().fingerId == fingerId;
}

void TouchTracker::BeginFrame(Input& input) {
    input.SetTouches(touches_);
    // Ended touches go only after they have been handed over, so each end is seen for one frame.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        const bool ends =
            std::find(endsNextFrame_.begin(), endsNextFrame_.end(), touch.fingerId) != endsNextFrame_.end();
        touch.phase = ends ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    endsNextFrame_.clear();
}
