#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"

// An application with its own throw-away data directory and a headless runner at 60 frames
// per second. Build a scene with Load, step it with the runner.
//
// A test fails when the engine reports a misuse it did not expect: at teardown, every
// diagnostic must match one of the expected texts, and every expected text must have come up.
class TestApp {
public:
    // Makes and opens the application's store, given the test's data directory.
    using StoreOpener = std::function<std::unique_ptr<KeyValueStore>(
        const std::filesystem::path& dataDirectory, DebugLog& log)>;

    // Without an opener the store is the desktop's, in the data directory.
    explicit TestApp(StoreOpener openStore = {});
    ~TestApp();

    Application& app() { return *app_; }
    HeadlessRunner& runner() { return *runner_; }
    Scene& scene() { return *app_->activeScene(); }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    // Registers the builder as scene 0 and loads it.
    Scene& Load(SceneBuilder builder, const std::string& name = "Test");
    void Step(long long frames = 1) { runner_->Step(frames); }
    void StepSeconds(double seconds) { runner_->StepSeconds(seconds); }

    // A diagnostic containing this text is part of what the test provokes.
    void ExpectDiagnostic(std::string text) { expectedDiagnostics_.push_back(std::move(text)); }

    static std::filesystem::path MakeTempDirectory(const std::string& prefix);
    // A desktop store whose data folder lies under a plain file, so it keeps its values in memory.
    static std::unique_ptr<KeyValueStore> OpenUnusableStore(const std::filesystem::path& dataDirectory,
                                                            DebugLog& log);

private:
    void CheckDiagnostics() const;

    std::vector<std::string> expectedDiagnostics_;
    std::filesystem::path dataDirectory_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<HeadlessRunner> runner_;
};
