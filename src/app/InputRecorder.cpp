/*
 * Turns the live input state into script text. Observe first adds the previous frame's time to the
 * clock, then stamps presses and releases with it, so the order inside it matters. A press is kept
 * as a start time until its release, when its line is written; Text then joins the header lines,
 * the events and the keys still down. Begin must come first, as Observe does nothing until then.
 */
#include "app/InputRecorder.h"

#include <algorithm>
#include <cstdio>
#include "core/StdCompat.h"

#include "platform/input/KeyCode.h"
#include "platform/system/Application.h"

namespace {

// The shortest digits that read back as the same float: 0.1f is written as 0.1.
std::string Number(float value) {
    char text[32];
    auto [end, error] = compat::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

// Seventeen digits read back as the very same double, so a replayed event falls on its frame.
std::string Seconds(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Point(const Vec2& point) {
    return Number(point.x) + " " + Number(point.y);
}

// Where the pointer is: a touch is the pointer while there is one.
Vec2 PointerOf(const Input& input) {
    return input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
}

}  // namespace

// Assigning a new recorder clears the old recording, so the flag and the header values are set
// after it. The phase and time scale must be read before the first frame can move them.
void InputRecorder::Begin(Application& app, const Start& start) {
    *this = InputRecorder();
    recording_ = true;
    start_ = start;
    fixedPhase_ = app.time().FixedPhase();
    timeScale_ = app.time().TimeScale();
    window_ = app.screenSize;
}

void InputRecorder::Observe(Application& app) {
    if (!recording_) return;
    // The application's time still holds the frame that ran last, so a frame's length is known
    // only at the next observation; the first observation has none to take.
    if (frames_ > 0) TakeLastFrameTime(app);
    ObserveButtons(app);
    ObservePointer(app);
    ++frames_;
}

void InputRecorder::ObserveButtons(Application& app) {
    const Input& input = app.input();
    for (size_t i = 0; i < keysHeld_.size(); ++i) {
        const KeyCode key = static_cast<KeyCode>(i);
        const bool down = input.GetKeyDown(key);
        // A key let go and pressed again between two frames is down while still marked as held:
        // its old press is closed here, and a new one opens below at the same time.
        if (keysHeld_[i] && (down || !input.GetKey(key))) {
            AddHeld(*keysHeld_[i], "key", KeyCodeName(key));
            keysHeld_[i].reset();
        }
        if (down) keysHeld_[i] = clock_;
    }
    for (size_t i = 0; i < padHeld_.size(); ++i) {
        const PadButton button = static_cast<PadButton>(i);
        const bool down = input.GetPadButtonDown(button);
        if (padHeld_[i] && (down || !input.GetPadButton(button))) {
            AddHeld(*padHeld_[i], "pad", PadButtonName(button));
            padHeld_[i].reset();
        }
        if (down) padHeld_[i] = clock_;
    }
}

void InputRecorder::AddHeld(double pressedAt, std::string_view kind, std::string_view name) {
    Add(Seconds(pressedAt) + " " + std::string(kind) + " " + std::string(name) + " until " + Seconds(clock_));
}

void InputRecorder::ObservePointer(Application& app) {
    const Input& input = app.input();
    const Vec2 pointer = PointerOf(input);
    if (input.RawFireDown()) press_ = Press{clock_, pointer};
    if (!input.RawFireUp() || !press_) return;
    const Vec2 drag = pointer - press_->from;
    const std::string until = " until " + Seconds(clock_);
    // A press at 400 300 let go at 400 420 gives "swipe 0 120 from 400 300"; only a release on the
    // very same point makes a tap.
    if (drag == Vec2(0.0f)) {
        Add(Seconds(press_->at) + " tap " + Point(pointer) + until);
    } else {
        Add(Seconds(press_->at) + " swipe " + Point(drag) + " from " + Point(press_->from) + until);
    }
    press_.reset();
}

void InputRecorder::Close(Application& app) {
    // The list of steps runs one behind the frame count until this call, so a second call finds
    // them equal and adds nothing.
    if (recording_ && frames_ > static_cast<long long>(steps_.size())) TakeLastFrameTime(app);
}

void InputRecorder::TakeLastFrameTime(Application& app) {
    const float step = app.time().UnscaledDeltaTime();
    steps_.push_back(step);
    clock_ += step;
}

void InputRecorder::Add(const std::string& line) {
    events_ += line;
    events_ += '\n';
}

std::string InputRecorder::Text() const {
    std::string text = "# A run of Fogstep as it was played; replay it with --input FILE\n";
    text += "version " + start_.version + "\n";
    text += "seed " + std::to_string(start_.seed) + "\n";
    text += "scene " + start_.scene + "\n";
    text += std::string("intro ") + (start_.intro ? "play" : "skip") + "\n";
    text += "clock " + Seconds(fixedPhase_) + " " + Number(timeScale_) + "\n";
    text += "window " + Point(window_) + "\n";
    text += "length " + std::to_string(frames_) + "\n";
    // With no steps the test never runs, so front() is not touched on an empty list.
    const bool even =
        std::all_of(steps_.begin(), steps_.end(), [&](float step) { return step == steps_.front(); });
    if (steps_.empty() && start_.frameSeconds) {
        text += "dt " + Number(*start_.frameSeconds) + "\n";
    } else if (!steps_.empty() && even) {
        text += "dt " + Number(steps_.front()) + "\n";
    } else {
        // Uneven steps are split over lines, 70 of them as 32, 32 and 6; the script parser appends
        // line after line to one list.
        for (size_t i = 0; i < steps_.size(); i += kStepsPerLine) {
            text += "steps";
            for (size_t j = i; j < steps_.size() && j < i + kStepsPerLine; ++j)
                text += " " + Number(steps_[j]);
            text += "\n";
        }
    }
    // Events stand in the order they were let go, not pressed; the script parser sorts them by
    // time. They must follow the header, which it refuses after an event.
    return text + events_ + StillHeld();
}

// Keys and buttons held as the run ends: let go on the frame after their press.
std::string InputRecorder::StillHeld() const {
    std::string lines;
    for (size_t i = 0; i < keysHeld_.size(); ++i) {
        if (keysHeld_[i])
            lines +=
                Seconds(*keysHeld_[i]) + " key " + std::string(KeyCodeName(static_cast<KeyCode>(i))) + "\n";
    }
    for (size_t i = 0; i < padHeld_.size(); ++i) {
        if (padHeld_[i])
            lines += Seconds(*padHeld_[i]) + " pad " + std::string(PadButtonName(static_cast<PadButton>(i))) +
                     "\n";
    }
    return lines;
}
