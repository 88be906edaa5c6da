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
// its release land on consecutive frames, as a real pointer's would, unless the script says when
// the press is let go. A recording plays on its own clock, frame by frame from its first, and
// names the frame time of each frame, so it repeats exactly whatever clock the run follows.
class InputScriptPlayer {
public:
    // The screen centre of the named UI object, in pixels with y up, or nothing when the
    // active scene shows no such object.
    using Locator = std::function<std::optional<Vec2>(Application& app, std::string_view objectName)>;

    InputScriptPlayer(InputScript script, Locator locator);

    // Feeds the events due at `seconds` since the start of the run; call before each frame.
    void Feed(Application& app, double seconds);
    // The frame time the frame just fed must step, for a recording; nothing leaves it to the run.
    std::optional<float> FrameTime() const;
    // Frames fed so far.
    long long Frames() const { return frames_; }
    const InputScript& Script() const { return script_; }

private:
    struct PendingRelease {
        Vec2 at{0.0f};
        std::optional<double> until;
    };
    // A key or a pad's button held until its release is due.
    struct HeldButton {
        ScriptedEvent::Kind kind = ScriptedEvent::Kind::Key;
        KeyCode key = KeyCode::Space;
        PadButton pad = PadButton::South;
        std::optional<double> until;
    };

    void StartClocks(Application& app);
    void FinishPendingPresses(Application& app, double seconds);
    void PressButton(Application& app, const ScriptedEvent& event);
    // Where a point of the recording's window lies in this one.
    Vec2 InThisWindow(const Application& app, const Vec2& point) const;
    // False when the event has to wait for a frame with a free pointer.
    bool Start(Application& app, const ScriptedEvent& event, double seconds);
    void PressPointer(Application& app, const Vec2& at, const Vec2& releaseAt,
                      std::optional<double> until = std::nullopt, double pressedAt = 0.0);
    void Click(Application& app, const ScriptedEvent& event);
    static void WriteReport(Application& app, const ScriptedEvent& event, double seconds);
    // The replay goes on, but whoever wrote the script must hear of the problem.
    static void Complain(Application& app, const ScriptedEvent& event, const std::string& problem);

    InputScript script_;
    Locator locator_;
    size_t next_ = 0;
    std::optional<PendingRelease> pendingRelease_;
    // A recording's own clock: the frames fed and the seconds they started at.
    long long frames_ = 0;
    double clock_ = 0.0;
    std::vector<HeldButton> heldButtons_;
    // The pointer was pressed or released this frame.
    bool pointerBusy_ = false;
};
