#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptedEvent.h"

// A list of scripted input events, read from text with one event a line:
//   T swipe up|down|left|right [PIXELS]
//   T key NAME
//   T tap X Y
//   T click OBJECTNAME
// T is in seconds since the start of the run; '#' starts a comment.
class InputScript {
public:
    struct Result;

    static Result Parse(std::string_view text, const std::string& fileName);
    static Result Load(const std::string& path);

    // In the order they happen; events at the same time keep their order in the file.
    const std::vector<ScriptedEvent>& Events() const { return events_; }

    static constexpr float kDefaultSwipePixels = 120.0f;

private:
    std::vector<ScriptedEvent> events_;
};

struct InputScript::Result {
    InputScript script;
    // "FILE:LINE: what was expected"; empty when the whole text was understood.
    std::string error;
    bool ok() const { return error.empty(); }
};
