#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputScript.h"
#include "core/Types.h"

class Application;

// Plays an input script into the application's input state, one frame at a time. A press and
// its release land on consecutive frames, as a real pointer's would.
class InputScriptPlayer {
public:
    // The screen centre of the named UI object, in pixels with y up, or nothing when the
    // active scene shows no such object.
    using Locator = std::function<std::optional<Vec2>(Application& app, std::string_view objectName)>;

    InputScriptPlayer(InputScript script, Locator locator);

    // Feeds the events due at `seconds` since the start of the run; call before each frame.
    void Feed(Application& app, double seconds);

private:
    void FinishPendingPresses(Application& app);
    // False when the event has to wait for a frame with a free pointer.
    bool Start(Application& app, const ScriptedEvent& event, double seconds);
    void PressPointer(Application& app, const Vec2& at, const Vec2& releaseAt);
    void Click(Application& app, const ScriptedEvent& event);
    static void WriteReport(Application& app, const ScriptedEvent& event, double seconds);
    // The replay goes on, but whoever wrote the script must hear of the problem.
    static void Complain(Application& app, const ScriptedEvent& event, const std::string& problem);

    InputScript script_;
    Locator locator_;
    size_t next_ = 0;
    std::optional<Vec2> pendingRelease_;
    std::vector<KeyCode> pendingKeyReleases_;
    // The pointer was pressed or released this frame.
    bool pointerBusy_ = false;
};
