#pragma once

#include <functional>
#include <optional>

class Application;
class Input;

// Steps the application frame by frame at a fixed frame time, with no window and no sound card.
// A script, if set, feeds each frame's input before the frame runs; a frame clock, if set, may then
// name that frame's time in place of the fixed one.
class HeadlessRunner {
public:
    using InputScript = std::function<void(Input& input, long long frame, double seconds)>;
    using FrameClock = std::function<std::optional<float>()>;

    explicit HeadlessRunner(Application& app, float frameSeconds = 1.0f / 60.0f);

    void SetInputScript(InputScript script) { script_ = std::move(script); }
    void SetFrameClock(FrameClock clock) { clock_ = std::move(clock); }
    void Step(long long frames = 1);
    // Steps whole frames until at least this much simulated real time has passed.
    void StepSeconds(double seconds);

    long long Frames() const { return frames_; }
    double Seconds() const { return static_cast<double>(frames_) * frameSeconds_; }
    float FrameSeconds() const { return frameSeconds_; }

private:
    Application& app_;
    float frameSeconds_;
    InputScript script_;
    FrameClock clock_;
    long long frames_ = 0;
};
