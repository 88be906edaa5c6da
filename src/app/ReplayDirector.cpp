/*
 * Replays a recorded run inside the running game. WatchLastRun parses the kept text and parks a
 * player in pending_, PrepareScene moves it to player_ when the recording's scene is about to be
 * built, and Feed then drives it one frame per call. Begin saves two application flags and End
 * restores them, so each Begin needs its End before the next. A replay leaves by loading the menu,
 * and the PrepareScene call for that scene ends it.
 */
#include "app/ReplayDirector.h"

#include <cmath>

#include "Version.h"
#include "app/UiLocator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/ReplayOverlayBuilder.h"

namespace {

// Frame times this close together replay alike; a header keeps only so many digits.
constexpr double kSameFrameTime = 1e-5;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
constexpr int kMenuScene = 0;

bool SameFrameTime(float a, float b) {
    // The tolerance is relative: for b = 1/60 it is about 1.7e-7 seconds.
    return std::abs(a - b) <= kSameFrameTime * b;
}

}  // namespace

ReplayDirector::ReplayDirector(Application& app, std::optional<float> runFrameSeconds, LastRunStore& kept)
    : app_(app), runFrameSeconds_(runFrameSeconds) {
    TakeUp(kept);
}

// A text that is no recording of this game would only fail when watched, and the next run would
// write over it: it moves aside at once, and the buttons stay hidden.
void ReplayDirector::TakeUp(LastRunStore& kept) {
    std::optional<std::string> text;
    std::string failure;
    // A successful read without a text means no run is kept, which needs no notice.
    if (kept.Read(text, failure) && !text) return;
    if (text) {
        const InputScript::Result read = InputScript::Parse(*text, "last run");
        if (read.ok() && read.script.IsRecording()) {
            lastRun_ = std::move(*text);
            return;
        }
        failure = read.ok() ? "it is not a recorded run" : read.error;
    }
    notice_ =
        "The last run in " + kept.Where() + " cannot be replayed (" + failure + ")" + kept.SetAside() + ".";
    app_.log().Log(notice_);
}

bool ReplayDirector::HasLastRun() const {
    return !lastRun_.empty();
}

std::string ReplayDirector::Refusal(const InputScript& script, std::optional<float> runFrameSeconds) {
    if (!script.IsRecording()) return "This file is not a recorded run";
    const std::string& version = script.RunHeader().version;
    if (version != FOGSTEP_VERSION) return "This replay was recorded by version " + version;
    // Without a fixed frame time the run can step whatever the recording names, so there is
    // nothing to compare.
    if (!runFrameSeconds) return {};
    const std::optional<float> recorded = script.FrameSeconds();
    if (!recorded || !SameFrameTime(*runFrameSeconds, *recorded))
        return "This replay was recorded at another frame time";
    return {};
}

std::string ReplayDirector::WatchLastRun() {
    if (lastRun_.empty()) return "There is no last run to watch";
    InputScript::Result read = InputScript::Parse(lastRun_, "the last run");
    if (!read.ok()) return "The last run could not be read";
    if (std::string refusal = Refusal(read.script, runFrameSeconds_); !refusal.empty()) return refusal;
    const std::string scene = read.script.RunHeader().scene;
    // Set before the load because PrepareScene matches the scene name against pending_; a failed
    // load clears it again, or it would stay waiting for a scene of that name.
    pending_ = std::make_unique<InputScriptPlayer>(std::move(read.script), UiLocator::CentreOf);
    if (!app_.LoadScene(scene)) {
        pending_.reset();
        return "The last run's scene is not in this game";
    }
    return {};
}

bool ReplayDirector::PrepareScene(const std::string& sceneName) {
    // Ends the earlier replay first, so that Begin saves the application's own flags and not those
    // the replay set.
    if (player_) End();
    if (!pending_ || pending_->Script().RunHeader().scene != sceneName) return false;
    player_ = std::move(pending_);
    Begin();
    return true;
}

void ReplayDirector::Begin() {
    const InputScript::Header& header = player_->Script().RunHeader();
    saved_ = Saved{app_.skipIntro, app_.openingPlayed};
    const bool intro = header.intro.value_or(false);
    app_.skipIntro = !intro;
    if (intro) app_.openingPlayed = false;
    app_.nextRun = Application::RunSeed{header.seed.value_or(0), false};
    app_.BeginReplay();
    leaving_ = false;
}

void ReplayDirector::End() {
    app_.EndReplay();
    app_.skipIntro = saved_.skipIntro;
    app_.openingPlayed = saved_.openingPlayed;
    player_.reset();
}

std::optional<float> ReplayDirector::Feed() {
    if (!leaving_ && SkipAsked()) {
        leaving_ = true;
        app_.LoadScene(kMenuScene);
    }
    // The time passed is ignored: Refusal let only recordings through, and those run on the
    // player's own clock.
    player_->Feed(app_, 0.0);
    const InputScript& script = player_->Script();
    const std::optional<float> step = player_->FrameTime();
    const long long length = script.RunHeader().length.value_or(0);
    // The cast drops the fraction: with the 1/60 fallback, a float slightly above the true 1/60, 3
    // seconds come to 179 frames.
    const long long linger =
        static_cast<long long>(kLingerSeconds / script.FrameSeconds().value_or(kFallbackFrameSeconds));
    if (!leaving_ && player_->Frames() > length + linger) {
        leaving_ = true;
        app_.LoadScene(kMenuScene);
    }
    // Past the recording's last step FrameTime may be empty, and the lingering frames then use the
    // script's frame time or 1/60.
    return step ? step : std::optional<float>(script.FrameSeconds().value_or(kFallbackFrameSeconds));
}

// The person at the window can only leave: Esc, or a press on the "Skip" label.
bool ReplayDirector::SkipAsked() {
    // The replay feeds its presses to app_.input(), so the person is read from frontInput instead.
    const Input& person = app_.frontInput();
    if (person.GetKeyDown(KeyCode::Escape)) return true;
    if (!person.RawFireDown()) return false;
    const Vec2 at = person.TouchCount() > 0 ? person.GetTouch(0).position : person.MousePosition();
    Scene* scene = app_.activeScene();
    GameObject* skip = scene ? scene->Find(ReplayOverlayBuilder::kSkipButton) : nullptr;
    const RectTransform* rect = skip ? skip->GetComponent<RectTransform>() : nullptr;
    return rect && rect->LaidOutContains(at);
}
