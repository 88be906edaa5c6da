#include "app/InputScriptPlayer.h"

#include <algorithm>
#include <cstdio>

#include "app/RunReport.h"
#include "platform/system/Application.h"
#include "platform/system/InputFile.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr double kSameInstant = 1e-9;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Locator locator)
    : script_(std::move(script)), locator_(std::move(locator)) {}

void InputScriptPlayer::Feed(Application& app, double seconds) {
    if (script_.IsRecording() && frames_ == 0) StartClocks(app);
    ++frames_;
    if (script_.IsRecording()) {
        seconds = clock_;
        clock_ += FrameTime().value_or(0.0f);
    }
    FinishPendingPresses(app, seconds);
    const std::vector<ScriptedEvent>& events = script_.Events();
    while (next_ < events.size() && events[next_].time <= seconds + kSameInstant) {
        if (!Start(app, events[next_], seconds)) break;
        ++next_;
    }
}

std::optional<float> InputScriptPlayer::FrameTime() const {
    if (!script_.IsRecording()) return std::nullopt;
    const std::vector<float>& steps = script_.RunHeader().steps;
    const long long frame = frames_ > 0 ? frames_ - 1 : 0;
    if (!steps.empty()) {
        if (frame < static_cast<long long>(steps.size())) return steps[static_cast<size_t>(frame)];
        return std::nullopt;
    }
    return script_.FrameSeconds();
}

void InputScriptPlayer::StartClocks(Application& app) {
    const InputScript::Header& header = script_.RunHeader();
    if (header.fixedPhase) app.time().SetFixedPhase(*header.fixedPhase);
    if (header.timeScale) app.time().SetTimeScale(*header.timeScale);
}

void InputScriptPlayer::FinishPendingPresses(Application& app, double seconds) {
    Input& input = app.input();
    std::erase_if(heldButtons_, [&](const HeldButton& held) {
        if (held.until && *held.until > seconds + kSameInstant) return false;
        if (held.kind == ScriptedEvent::Kind::Key) {
            input.ReleaseKey(held.key);
        } else {
            input.ReleasePadButton(held.pad);
        }
        return true;
    });
    pointerBusy_ = pendingRelease_.has_value();
    if (pendingRelease_ && (!pendingRelease_->until || *pendingRelease_->until <= seconds + kSameInstant)) {
        input.SetPointerPosition(pendingRelease_->at);
        input.ReleaseMouseButton(0);
        pendingRelease_.reset();
    }
}

bool InputScriptPlayer::Start(Application& app, const ScriptedEvent& event, double seconds) {
    if (event.kind == ScriptedEvent::Kind::Key || event.kind == ScriptedEvent::Kind::Pad) {
        PressButton(app, event);
        return true;
    }
    if (event.kind == ScriptedEvent::Kind::Report) {
        WriteReport(app, event, seconds);
        return true;
    }
    // The pointer does one press at a time: a release due this frame holds the next press back.
    if (pointerBusy_) return false;
    if (event.kind == ScriptedEvent::Kind::Swipe) {
        // The drag keeps its pixels: a hop is read from a swipe's length in pixels.
        const Vec2 from = event.from ? InThisWindow(app, *event.from) : app.screenSize * 0.5f;
        PressPointer(app, from, from + event.drag, event.until, seconds);
    } else if (event.kind == ScriptedEvent::Kind::Tap) {
        const Vec2 point = InThisWindow(app, event.point);
        PressPointer(app, point, point, event.until, seconds);
    } else {
        Click(app, event);
    }
    return true;
}

// The UI fits its portrait layout inside the window about the window's centre, so a point of the
// recording's window sits at the same place of the layout here once it is scaled about the centre.
// Widgets held to the edges of a window of another shape move apart from that layout.
Vec2 InputScriptPlayer::InThisWindow(const Application& app, const Vec2& point) const {
    const std::optional<Vec2>& recorded = script_.RunHeader().window;
    if (!recorded || *recorded == app.screenSize) return point;
    const auto fit = [](const Vec2& window) {
        return std::min(window.x / Canvas::kReferenceWidth, window.y / Canvas::kReferenceHeight);
    };
    return app.screenSize * 0.5f + (point - *recorded * 0.5f) * (fit(app.screenSize) / fit(*recorded));
}

// Held at least until the next frame, as a real key is between two frames.
void InputScriptPlayer::PressButton(Application& app, const ScriptedEvent& event) {
    if (event.kind == ScriptedEvent::Kind::Key) {
        app.input().PressKey(event.key);
    } else {
        app.input().PressPadButton(event.pad);
    }
    heldButtons_.push_back(HeldButton{event.kind, event.key, event.pad, event.until});
}

void InputScriptPlayer::PressPointer(Application& app, const Vec2& at, const Vec2& releaseAt,
                                     std::optional<double> until, double pressedAt) {
    app.input().SetPointerPosition(at);
    app.input().PressMouseButton(0);
    pointerBusy_ = true;
    // A press let go within its own frame, as a quick click between two frames is.
    if (until && *until <= pressedAt + kSameInstant) {
        app.input().SetPointerPosition(releaseAt);
        app.input().ReleaseMouseButton(0);
        return;
    }
    pendingRelease_ = PendingRelease{releaseAt, until};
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
