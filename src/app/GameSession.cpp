#include "app/GameSession.h"

#include <cstdio>

#include "app/RunReport.h"
#include "platform/system/Application.h"

namespace {

constexpr int kRunFailed = 1;

}  // namespace

GameSession::GameSession(std::string program, RunOptions options, RunInputs inputs,
                         std::unique_ptr<Application> app)
    : program_(std::move(program)),
      options_(std::move(options)),
      inputs_(std::move(inputs)),
      app_(std::move(app)) {}

GameSession::~GameSession() = default;

void GameSession::FeedInputs(double seconds) {
    inputs_.Feed(*app_, seconds);
}

int GameSession::Finish(int status, long long frames, double seconds) {
    if (options_.reportFile.empty()) return status;
    std::string error;
    if (!RunReport::Write(RunReport::Build(*app_, frames, seconds), options_.reportFile, error)) {
        PrintError(error);
        if (status == 0) status = kRunFailed;
    }
    return status;
}

void GameSession::PrintError(const std::string& message) const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), message.c_str());
}
