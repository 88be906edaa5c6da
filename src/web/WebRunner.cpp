#include "web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "gl/FrameSplit.h"
#include "platform/system/Application.h"
#include "web/WebAudioDevice.h"
#include "web/WebInput.h"

namespace {

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* runner) {
    static_cast<WebRunner*>(runner)->SetPageVisible(!event->hidden);
    return EM_FALSE;
}

}  // namespace

WebRunner::WebRunner(Application& app, WebSettings settings, InputFeed feed, ReportBuilder report,
                     RunEnded ended)
    : app_(app),
      settings_(std::move(settings)),
      feed_(std::move(feed)),
      report_(std::move(report)),
      ended_(std::move(ended)),
      reportSource_([this] { return report_(frames_, seconds_); }),
      input_(std::make_unique<WebInput>(app.frontInput(), canvas_)) {}

WebRunner::~WebRunner() = default;

std::string WebRunner::Start(std::unique_ptr<WebRunner> runner) {
    std::string error;
    if (!runner->Open(error)) return error;
    WebPage::Running(&runner->reportSource_);
    // From here on the browser's loop owns the runner, for as long as the page lives.
    emscripten_set_main_loop_arg(&WebRunner::Tick, runner.release(), 0, 1);
    return {};
}

bool WebRunner::Open(std::string& error) {
    if (!canvas_.Open(error)) return false;
    std::string fontWarning;
    const FramePainter::Measures measures{settings_.stats || settings_.summary, settings_.stageFinish, false};
    if (!painter_.Initialize(settings_.fontFile, error, fontWarning, measures)) return false;
    if (!fontWarning.empty()) std::fprintf(stderr, "fogstep: %s\n", fontWarning.c_str());
    input_->Listen();
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    OpenAudio();
    return true;
}

void WebRunner::OpenAudio() {
    std::string error;
    std::unique_ptr<WebAudioDevice> device = WebAudioDevice::Open(error);
    if (!device) {
        app_.log().Log("No sound device (" + error + "): the game plays silently.");
        return;
    }
    app_.SetAudioDevice(std::move(device));
}

void WebRunner::SetPageVisible(bool visible) {
    app_.SetFocus(visible);
    if (visible) returned_ = true;
}

void WebRunner::Tick(void* self) {
    static_cast<WebRunner*>(self)->Frame();
}

void WebRunner::Frame() {
    const double now = emscripten_get_now() / 1000.0;
    const double realFrame = returned_ ? 0.0 : now - previousFrameAt_;
    constexpr size_t kMostFrameTimes = 1 << 18;
    if (settings_.summary && frames_ > 0 && !returned_ && frameSeconds_.size() < kMostFrameTimes)
        frameSeconds_.push_back(realFrame);
    previousFrameAt_ = now;
    returned_ = false;
    canvas_.FollowLayout();
    input_->BeginFrame();
    app_.screenSize =
        Vec2(static_cast<float>(canvas_.PixelWidth()), static_cast<float>(canvas_.PixelHeight()));
    const std::optional<float> replayed = feed_ ? feed_(app_, seconds_) : std::nullopt;
    const float step = replayed                      ? *replayed
                       : settings_.fixedFrameSeconds ? *settings_.fixedFrameSeconds
                                                     : static_cast<float>(realFrame);
    {
        const StageClock::Scope simulationScope(&painter_.Clock(), FrameStage::Simulation);
        app_.Frame(step);
    }
    painter_.Paint(app_.activeScene(), canvas_.PixelWidth(), canvas_.PixelHeight(), app_.QualityLevel(),
                   settings_.stats, realFrame);
    ++frames_;
    seconds_ = settings_.fixedFrameSeconds ? static_cast<double>(frames_) * *settings_.fixedFrameSeconds
                                           : seconds_ + realFrame;
    WebPage::FrameDrawn(frames_);
    if (app_.QuitRequested() || LimitReached()) Stop();
}

bool WebRunner::LimitReached() const {
    if (settings_.frames) return frames_ >= *settings_.frames;
    if (settings_.seconds) return seconds_ >= *settings_.seconds;
    return false;
}

std::string WebRunner::Summary() const {
    const double median = FrameSplit::AtShare(frameSeconds_, 0.5);
    const double slow = FrameSplit::AtShare(frameSeconds_, 0.95);
    char text[256];
    std::snprintf(text, sizeof(text),
                  "%s, %dx%d: frames %zu, median %.1f fps (%.2f ms), 95%% of frames at %.1f fps or better "
                  "(%.2f ms)\n",
                  Application::QualityNames()[static_cast<size_t>(app_.QualityLevel())].c_str(),
                  canvas_.PixelWidth(), canvas_.PixelHeight(), frameSeconds_.size(),
                  median > 0.0 ? 1.0 / median : 0.0, median * 1000.0, slow > 0.0 ? 1.0 / slow : 0.0,
                  slow * 1000.0);
    return text + painter_.Clock().Split().Summary(painter_.Clock().MethodName());
}

void WebRunner::Stop() {
    emscripten_cancel_main_loop();
    if (settings_.summary) {
        const std::string summary = Summary();
        std::printf("%s\n", summary.c_str());
        WebPage::Summary(summary);
    }
    if (ended_) ended_(frames_, seconds_);
    WebPage::Finished(app_.QuitRequested());
}
