/*
 * Sets up an Application with a temporary data directory and a headless runner, and takes them
 * down in a fixed order. Teardown also compares the reported diagnostics with the texts the test
 * announced, so a test can fail after its body has ended.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <fstream>

#include "frontend/StoreKeys.h"
#include "platform/store/SqliteStore.h"

// The process id keeps test processes running side by side apart, and the counter separates calls
// within one process.
std::filesystem::path TestApp::MakeTempDirectory(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
    return path;
}

TestApp::TestApp(StoreOpener openStore) : dataDirectory_(MakeTempDirectory("fogstep-test")) {
    Application::Options options;
    options.dataDirectory = dataDirectory_.string();
    options.bankedKey = StoreKeys::kGold;
    if (openStore) {
        // The opener is captured by reference, so this lambda may be called only while the
        // constructor runs.
        options.openStore = [&](DebugLog& log) { return openStore(dataDirectory_, log); };
    }
    app_ = std::make_unique<Application>(options);
    runner_ = std::make_unique<HeadlessRunner>(*app_);
}

std::unique_ptr<KeyValueStore> TestApp::OpenUnusableStore(const std::filesystem::path& dataDirectory,
                                                          DebugLog& log) {
    const std::filesystem::path blocker = dataDirectory / "a file, not a folder";
    // A plain file cannot contain a folder, so the path below it can never be created.
    std::ofstream(blocker) << "in the way";
    auto store = std::make_unique<SqliteStore>(StoreKeys::kGold);
    store->Open((blocker / "fogstep").string(), log);
    return store;
}

TestApp::~TestApp() {
    // The runner refers to the application and goes first. The diagnostics are read while the
    // application still exists, and its directory is removed only after it is gone.
    runner_.reset();
    CheckDiagnostics();
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory_, ignored);
}

Scene& TestApp::Load(SceneBuilder builder, const std::string& name) {
    // The scene count serves as the next index, so a second Load registers another scene.
    app_->RegisterScene(app_->SceneCount(), name, std::move(builder));
    app_->LoadScene(name);
    return scene();
}

void TestApp::CheckDiagnostics() const {
    const std::vector<Diagnostic>& reported = app_->diagnostics().Entries();
    std::string unexpected;
    for (const Diagnostic& diagnostic : reported) {
        const std::string line = diagnostic.Describe();
        const bool expected =
            std::any_of(expectedDiagnostics_.begin(), expectedDiagnostics_.end(),
                        [&](const std::string& text) { return line.find(text) != line.npos; });
        // Unexpected lines are gathered so that one failure lists them all.
        if (!expected) unexpected += "\n  " + line;
    }
    if (!unexpected.empty())
        ADD_FAILURE() << "The engine reported misuse this test did not expect:" << unexpected;
    for (const std::string& text : expectedDiagnostics_) {
        if (!app_->diagnostics().Contains(text))
            ADD_FAILURE() << "No diagnostic containing '" << text << "' came up";
    }
}
