/*
 * Loops script, frame time and frame until the count is done or the application asks to quit.
 */
#include "app/HeadlessRunner.h"

#include <cmath>

#include "platform/system/Application.h"

HeadlessRunner::HeadlessRunner(Application& app, float frameSeconds)
    : app_(app), frameSeconds_(frameSeconds) {}

void HeadlessRunner::Step(long long frames) {
    for (long long i = 0; i < frames && !app_.QuitRequested(); ++i) {
        if (script_) script_(app_.input(), frames_, Seconds());
        const std::optional<float> frameTime = clock_ ? clock_() : std::nullopt;
        app_.Frame(frameTime.value_or(frameSeconds_));
        ++frames_;
    }
}

void HeadlessRunner::StepSeconds(double seconds) {
    // The 1e-9 keeps a rounding excess from adding a frame: 30.0000000001 gives 30, while 30.5
    // still gives 31.
    Step(static_cast<long long>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}
