#include "app/InputScriptPlayer.h"

#include <cstdio>

#include "platform/system/Application.h"

namespace {

constexpr double kSameInstant = 1e-9;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script, Locator locator)
    : script_(std::move(script)), locator_(std::move(locator)) {}

void InputScriptPlayer::Feed(Application& app, double seconds) {
    FinishPendingPresses(app);
    const std::vector<ScriptedEvent>& events = script_.Events();
    while (next_ < events.size() && events[next_].time <= seconds + kSameInstant) {
        if (!Start(app, events[next_])) break;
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

bool InputScriptPlayer::Start(Application& app, const ScriptedEvent& event) {
    if (event.kind == ScriptedEvent::Kind::Key) {
        app.input().PressKey(event.key);
        pendingKeyReleases_.push_back(event.key);
        return true;
    }
    // The pointer does one press at a time: a release due this frame holds the next press back.
    if (pointerBusy_) return false;
    switch (event.kind) {
        case ScriptedEvent::Kind::Swipe: {
            Vec2 centre = app.screenSize * 0.5f;
            PressPointer(app, centre, centre + SwipeDirection(event.direction) * event.pixels);
            break;
        }
        case ScriptedEvent::Kind::Tap:
            PressPointer(app, event.point, event.point);
            break;
        case ScriptedEvent::Kind::Click: {
            std::optional<Vec2> centre = locator_ ? locator_(app, event.objectName) : std::nullopt;
            if (centre) {
                PressPointer(app, *centre, *centre);
            } else {
                // The replay goes on, but whoever wrote the script must hear of the miss.
                const std::string message = "Input script line " + std::to_string(event.line) +
                                            ": no UI object named '" + event.objectName + "' to click";
                std::fprintf(stderr, "%s\n", message.c_str());
                app.log().Log(message);
            }
            break;
        }
        case ScriptedEvent::Kind::Key:
            break;
    }
    return true;
}

void InputScriptPlayer::PressPointer(Application& app, const Vec2& at, const Vec2& releaseAt) {
    app.input().SetPointerPosition(at);
    app.input().PressMouseButton(0);
    pendingRelease_ = releaseAt;
    pointerBusy_ = true;
}
