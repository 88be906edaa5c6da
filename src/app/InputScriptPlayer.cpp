#include "app/InputScriptPlayer.h"

#include <cstdio>

#include "app/RunReport.h"
#include "platform/system/Application.h"
#include "platform/system/InputFile.h"

namespace {

constexpr double kSameInstant = 1e-9;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Locator locator)
    : script_(std::move(script)), locator_(std::move(locator)) {}

void InputScriptPlayer::Feed(Application& app, double seconds) {
    FinishPendingPresses(app);
    const std::vector<ScriptedEvent>& events = script_.Events();
    while (next_ < events.size() && events[next_].time <= seconds + kSameInstant) {
        if (!Start(app, events[next_], seconds)) break;
        ++next_;
    }
}

void InputScriptPlayer::FinishPendingPresses(Application& app) {
    Input& input = app.input();
    for (KeyCode key : pendingKeyReleases_) input.ReleaseKey(key);
    pendingKeyReleases_.clear();
    pointerBusy_ = pendingRelease_.has_value();
    if (pendingRelease_) {
        input.SetPointerPosition(*pendingRelease_);
        input.ReleaseMouseButton(0);
        pendingRelease_.reset();
    }
}

bool InputScriptPlayer::Start(Application& app, const ScriptedEvent& event, double seconds) {
    if (event.kind == ScriptedEvent::Kind::Key) {
        app.input().PressKey(event.key);
        pendingKeyReleases_.push_back(event.key);
        return true;
    }
    if (event.kind == ScriptedEvent::Kind::Report) {
        WriteReport(app, event, seconds);
        return true;
    }
    // The pointer does one press at a time: a release due this frame holds the next press back.
    if (pointerBusy_) return false;
    if (event.kind == ScriptedEvent::Kind::Swipe) {
        const Vec2 centre = app.screenSize * 0.5f;
        PressPointer(app, centre, centre + event.drag);
    } else if (event.kind == ScriptedEvent::Kind::Tap) {
        PressPointer(app, event.point, event.point);
    } else {
        Click(app, event);
    }
    return true;
}

void InputScriptPlayer::PressPointer(Application& app, const Vec2& at, const Vec2& releaseAt) {
    app.input().SetPointerPosition(at);
    app.input().PressMouseButton(0);
    pendingRelease_ = releaseAt;
    pointerBusy_ = true;
}

void InputScriptPlayer::Click(Application& app, const ScriptedEvent& event) {
    const std::optional<Vec2> centre = locator_ ? locator_(app, event.objectName) : std::nullopt;
    if (centre) {
        PressPointer(app, *centre, *centre);
    } else {
        Complain(app, event, "no UI object named " + InputFile::Quote(event.objectName) + " to click");
    }
}

// The snapshot holds the frames run so far: those before the one about to start at `seconds`.
void InputScriptPlayer::WriteReport(Application& app, const ScriptedEvent& event, double seconds) {
    std::string error;
    if (!RunReport::Write(RunReport::Build(app, app.time().FrameCount(), seconds), event.reportFile, error)) {
        Complain(app, event, error);
    }
}

void InputScriptPlayer::Complain(Application& app, const ScriptedEvent& event, const std::string& problem) {
    const std::string message = "Input script line " + std::to_string(event.line) + ": " + problem;
    std::fprintf(stderr, "%s\n", message.c_str());
    app.log().Log(message);
}
