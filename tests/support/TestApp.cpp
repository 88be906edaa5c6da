#include "support/TestApp.h"

#include <unistd.h>
#include <atomic>

std::filesystem::path TestApp::MakeTempDirectory(const std::string& prefix) {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
    return path;
}

TestApp::TestApp() : dataDirectory_(MakeTempDirectory("fogstep-test")) {
    Application::Options options;
    options.dataDirectory = dataDirectory_.string();
    app_ = std::make_unique<Application>(options);
    runner_ = std::make_unique<HeadlessRunner>(*app_);
}

TestApp::~TestApp() {
    runner_.reset();
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory_, ignored);
}

Scene& TestApp::Load(SceneBuilder builder, const std::string& name) {
    app_->RegisterScene(app_->SceneCount(), name, std::move(builder));
    app_->LoadScene(name);
    return scene();
}
