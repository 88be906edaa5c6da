/*
 * Owns the running program's services and drives one scene at a time. Scenes are registered as
 * builders under a build index and a name; LoadScene picks one, SwapScene builds it, and Frame
 * advances it through a fixed order of phases. Once a scene exists, a load request waits in
 * pendingScene_ until the frame ends. A replay puts its own input, store and history beside the
 * regular ones until EndReplay drops them.
 */
#include "platform/system/Application.h"

#include <algorithm>

#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/object/Scene.h"
#include "platform/store/DefaultStore.h"
#include "platform/store/ReplayStore.h"
#include "platform/store/RunHistory.h"

// Echo is set before the store opens, so what opening logs follows that choice too.
Application::Application(const Options& options) : audio_(std::make_unique<HeadlessAudioDevice>(time_)) {
    log_.SetEcho(options.echoLog);
    diagnostics_.SetEcho(options.echoLog);
    input_.SetRunKind(options.developmentRun, options.mobile);
    store_ = options.openStore ? options.openStore(log_)
                               : OpenDefaultStore(options.dataDirectory, options.bankedKey, log_);
}

// The scene was given a reference to this object, so it goes first, while the other members still
// exist.
Application::~Application() {
    scene_.reset();
}

// The device must not be null. It takes over the counts before the assignment destroys the old
// device.
void Application::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    device->CarryOnCountsOf(*audio_);
    audio_ = std::move(device);
}

void Application::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_.push_back({buildIndex, std::move(name), std::move(builder)});
}

std::vector<std::pair<int, std::string>> Application::SceneNames() const {
    std::vector<std::pair<int, std::string>> names;
    for (const SceneEntry& entry : scenes_) names.emplace_back(entry.buildIndex, entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

const Application::SceneEntry* Application::FindScene(int buildIndex) const {
    auto found = std::find_if(scenes_.begin(), scenes_.end(),
                              [&](const SceneEntry& entry) { return entry.buildIndex == buildIndex; });
    return found == scenes_.end() ? nullptr : &*found;
}

std::optional<int> Application::SceneIndexByName(const std::string& name) const {
    for (const SceneEntry& entry : scenes_) {
        if (entry.name == name) return entry.buildIndex;
    }
    return std::nullopt;
}

// True means the request was accepted. With a scene running, a later request replaces an earlier
// one: LoadScene(1) then LoadScene(2) in one frame builds only 2.
bool Application::LoadScene(int buildIndex) {
    if (!FindScene(buildIndex)) {
        diagnostics_.Report("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded.");
        return false;
    }
    pendingScene_ = buildIndex;
    if (!scene_) SwapScene();
    return true;
}

bool Application::LoadScene(const std::string& name) {
    std::optional<int> index = SceneIndexByName(name);
    if (!index) {
        diagnostics_.Report("Scene '" + name + "' couldn't be loaded.");
        return false;
    }
    return LoadScene(*index);
}

std::string Application::ActiveSceneName() const {
    return scene_ ? scene_->name() : std::string();
}

void Application::SwapScene() {
    const SceneEntry* entry = FindScene(*pendingScene_);
    // Cleared before the builder runs, so a LoadScene call made by the builder stays pending for
    // the end of the next frame.
    pendingScene_.reset();
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, entry->name, entry->buildIndex);
    if (sceneBuilding) sceneBuilding(entry->name);
    Scene::Construction construction(*scene_);
    entry->builder(*scene_);
}

void Application::Frame(float realSeconds) {
    if (!scene_) return;
    time_.BeginFrame(realSeconds);
    Scene& scene = *scene_;
    scene.ProcessUi();
    scene.RunStarts();
    while (time_.TakeFixedStep()) scene.FixedStep(time_.FixedDeltaTime());
    scene.RunStarts();
    scene.Update();
    scene.RunScheduled(time_.DeltaTime(), time_.UnscaledDeltaTime());
    scene.LateUpdate();
    scene.FlushDestroyed();
    input_.EndFrame();
    if (replayInput_) replayInput_->EndFrame();
    // Swapping comes last because it destroys the object that the local scene reference names.
    if (pendingScene_) SwapScene();
}

void Application::BeginReplay() {
    replayInput_ = std::make_unique<Input>();
    replayInput_->SetRunKind(input_.IsDevelopmentRun(), input_.IsMobile());
    replayStore_ = std::make_unique<ReplayStore>(*store_);
    // history() prefers a replay history, so without EndReplay between two replays the second
    // would start from the first one's runs.
    replayHistory_ = std::make_unique<MemoryRunHistory>(history().Runs());
}

void Application::EndReplay() {
    replayInput_.reset();
    replayStore_.reset();
    replayHistory_.reset();
}

RunHistory& Application::history() {
    if (replayHistory_) return *replayHistory_;
    return history_ ? *history_ : store_->History();
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus == hasFocus_) return;
    hasFocus_ = hasFocus;
    if (scene_) scene_->SendApplicationFocus(hasFocus);
}

const std::vector<std::string>& Application::QualityNames() {
    static const std::vector<std::string> names = {"Low", "Medium", "High"};
    return names;
}

void Application::SetQualityLevel(int level) {
    // With three names, 5 becomes 2 and -1 becomes 0.
    qualityLevel_ = std::clamp(level, 0, static_cast<int>(QualityNames().size()) - 1);
}
