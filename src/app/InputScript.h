#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptedEvent.h"

// A list of scripted input events, read from text with one event a line:
//   T swipe up|down|left|right [PIXELS]
//   T swipe DX DY          (a drag by that many pixels, y up)
//   T key NAME
//   T tap X Y
//   T click OBJECTNAME
//   T report FILE          (a snapshot of the run report, as --report writes at exit)
// T is in seconds since the start of the run; '#' starts a comment. An optional first line
// "dt S" names the frame time the script was made with.
class InputScript {
public:
    struct Result;

    static Result Parse(std::string_view text, const std::string& fileName);
    // Reads the file with InputFile, so pipes, devices, directories and huge files are refused.
    static Result Load(const std::string& path);

    // In the order they happen; events at the same time keep their order in the file.
    const std::vector<ScriptedEvent>& Events() const { return events_; }
    // The frame time named by the "dt" line, if any.
    std::optional<float> FrameSeconds() const { return frameSeconds_; }

    // One line telling that this run steps at another frame time than the script names (so the
    // replay may play out differently), or nothing when they agree or the script names none.
    // `runFrameSeconds` is empty for a run that follows the real clock.
    std::string FrameTimeNotice(std::optional<float> runFrameSeconds) const;

    static constexpr float kDefaultSwipePixels = 120.0f;

private:
    std::string fileName_;
    std::vector<ScriptedEvent> events_;
    std::optional<float> frameSeconds_;
};

struct InputScript::Result {
    InputScript script;
    // "FILE:LINE: what was expected"; empty when the whole text was understood.
    std::string error;
    bool ok() const { return error.empty(); }
};
