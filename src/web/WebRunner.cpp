/*
 * Runs the game inside the browser's animation loop and measures its frames. Starting opens the
 * canvas, the painter, the input and the sound in turn, then gives the runner to the browser,
 * which calls back for each frame. A frame turns the time since the one before into the game's
 * step, plays and paints it, counts it and checks whether the run is over. The frame count and the
 * run's seconds, updated as frames are played, feed the replay, the limits and the report alike.
 */
#include "web/WebRunner.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>

#include "gl/StageClock.h"
#include "platform/system/Application.h"
#include "web/WebAudioDevice.h"
#include "web/WebInput.h"

namespace {

// A long --stats session keeps no more frame times than this.
constexpr int kMostFrameTimes = 1 << 18;

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* runner) {
    static_cast<WebRunner*>(runner)->SetPageVisible(!event->hidden);
    return EM_FALSE;
}

// The page's clock, from the moment the browser began to load it.
double Now() {
    return emscripten_get_now() / 1000.0;
}

}  // namespace

// The report source captures this runner's address, one reason it cannot be copied. The input
// takes the canvas by reference, so the canvas has to stay declared before it.
WebRunner::WebRunner(Application& app, WebSettings settings, InputFeed feed, ReportBuilder report,
                     RunEnded ended)
    : app_(app),
      settings_(std::move(settings)),
      feed_(std::move(feed)),
      report_(std::move(report)),
      ended_(std::move(ended)),
      reportSource_([this] { return report_(frames_, seconds_); }),
      input_(std::make_unique<WebInput>(app.frontInput(), canvas_)) {}

// Defined here because the header only declares WebInput, and destroying its unique_ptr needs the
// full type.
WebRunner::~WebRunner() = default;

std::string WebRunner::Start(std::unique_ptr<WebRunner> runner) {
    std::string error;
    WebPage::Opening();
    if (!runner->Open(error)) return error;
    // Has to come before the loop is set, since that call does not return. Releasing the pointer
    // leaves the runner where it is, so the address given here stays good.
    WebPage::Running(&runner->reportSource_);
    // From here on the browser's loop owns the runner, for as long as the page lives.
    emscripten_set_main_loop_arg(&WebRunner::Tick, runner.release(), 0, 1);
    return {};
}

bool WebRunner::Open(std::string& error) {
    if (!canvas_.Open(error)) return false;
    std::string fontWarning;
    const FramePainter::Measures measures{settings_.stats || settings_.summary, settings_.stageFinish,
                                          settings_.benchReference};
    if (!painter_.Initialize(settings_.fontFile, error, fontWarning, measures)) return false;
    if (!fontWarning.empty()) std::fprintf(stderr, "fogstep: %s\n", fontWarning.c_str());
    input_->Listen();
    // Registered after the last step that can fail: a runner destroyed by a failed start is never
    // left as the callback's target.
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
    // Makes the next frame a step of zero; otherwise a minute away would reach the game as one
    // step of 60 seconds.
    if (visible) returned_ = true;
}

void WebRunner::Tick(void* self) {
    static_cast<WebRunner*>(self)->Frame();
}

void WebRunner::Frame() {
    const double frameStart = Now();
    const double sincePrevious = returned_ ? 0.0 : frameStart - previousFrameAt_;
    // The first frame and one after a return have no usable interval before them, so a run of
    // three uninterrupted frames gives two timings.
    const bool timed = settings_.summary && frames_ > 0 && !returned_ && timings_.Count() < kMostFrameTimes;
    previousFrameAt_ = frameStart;
    returned_ = false;
    if (!settings_.benchReference) {
        // Describes the frame before, so it has to run ahead of PlayFrame: the painter's draw
        // calls and previousWork_ are still that frame's.
        if (timed) timings_.Add(sincePrevious, previousWork_, painter_.Stats().drawCalls);
        PlayFrame(sincePrevious);
        previousWork_ = Now() - frameStart;
    } else {
        if (frames_ > 0) DrawReferences();
        // Taken after the references, so their cost stays out of the game's step: if the game's
        // part took 10 ms, the next step is 10 ms however long the references take.
        const double gameStart = Now();
        PlayFrame(frames_ > 0 ? gameFrame_ : 0.0);
        const double work = Now() - gameStart;
        StageClock::WaitForGpu();
        gameFrame_ = Now() - gameStart;
        if (timed) timings_.Add(gameFrame_, work, painter_.Stats().drawCalls);
    }
    ++frames_;
    WebPage::FrameDrawn(frames_);
    if (app_.QuitRequested() || LimitReached()) Stop();
}

void WebRunner::PlayFrame(double realFrame) {
    // The size is settled first, so the game and the painter work with the same pixels.
    canvas_.FollowLayout();
    input_->BeginFrame();
    app_.screenSize =
        Vec2(static_cast<float>(canvas_.PixelWidth()), static_cast<float>(canvas_.PixelHeight()));
    const std::optional<float> replayed = feed_ ? feed_(app_, seconds_) : std::nullopt;
    // A replayed time wins over the fixed step, and that over the measured time.
    const float step = replayed                      ? *replayed
                       : settings_.fixedFrameSeconds ? *settings_.fixedFrameSeconds
                                                     : static_cast<float>(realFrame);
    {
        const StageClock::Scope simulationScope(&painter_.Clock(), FrameStage::Simulation);
        app_.Frame(step);
    }
    painter_.Paint(app_.activeScene(), canvas_.PixelWidth(), canvas_.PixelHeight(), app_.QualityLevel(),
                   settings_.stats, realFrame);
    // A fixed step is multiplied, not summed, so rounding does not build up; frames_ is still the
    // count before this frame, hence the + 1. At 0.02 the first frame ends at 0.02 and the
    // fiftieth at 1.0.
    seconds_ = settings_.fixedFrameSeconds ? static_cast<double>(frames_ + 1) * *settings_.fixedFrameSeconds
                                           : seconds_ + realFrame;
}

// The frame just painted again, twice, each timed from its first command to a finish: as only a
// clear, and as its visible triangles flat in one call. Gathering the triangles is left out of
// the time. The page shows neither: the game's frame is drawn over them before it is shown.
void WebRunner::DrawReferences() {
    const int width = canvas_.PixelWidth();
    const int height = canvas_.PixelHeight();
    // Records two times for a draw: until its commands are handed over, and until the GPU has
    // finished them.
    const auto timed = [&](FrameTimings::Reference reference, const auto& draw) {
        const double start = Now();
        draw();
        const double handedOver = Now();
        StageClock::WaitForGpu();
        timings_.AddReference(reference, Now() - start, handedOver - start);
    };
    timed(FrameTimings::Reference::ClearOnly, [&] { painter_.PaintClearOnly(width, height); });
    painter_.GatherFlatReference();
    timed(FrameTimings::Reference::FlatTriangles,
          [&] { flatTriangles_ = painter_.PaintFlatReference(width, height); });
}

bool WebRunner::LimitReached() const {
    // A frame limit hides a seconds limit when both are set. This frame is already counted, so a
    // limit of 1 stops after the first.
    if (settings_.frames) return frames_ >= *settings_.frames;
    if (settings_.seconds) return seconds_ >= *settings_.seconds;
    return false;
}

std::string WebRunner::Summary() const {
    const std::string& quality = Application::QualityNames()[static_cast<size_t>(app_.QualityLevel())];
    std::string text = quality + ", " + std::to_string(canvas_.PixelWidth()) + "x" +
                       std::to_string(canvas_.PixelHeight()) + ": " + timings_.Summary() + "\n" +
                       painter_.Clock().Split().Summary(painter_.Clock().MethodName());
    const std::string references = timings_.ReferenceSummary(flatTriangles_);
    if (!references.empty()) text += "\n" + references;
    return text;
}

void WebRunner::Stop() {
    // Ends the calls but not the runner, which is not deleted, so the page can still ask for its
    // report.
    emscripten_cancel_main_loop();
    if (settings_.summary) {
        const std::string summary = Summary();
        std::printf("%s\n", summary.c_str());
        WebPage::Summary(summary);
    }
    if (ended_) ended_(frames_, seconds_);
    WebPage::Finished(app_.QuitRequested());
}
