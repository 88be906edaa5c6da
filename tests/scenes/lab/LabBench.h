#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/Types.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "support/TestApp.h"

class PlayerSquare;
struct Tuning;

// Layout files in a throw-away folder.
class LayoutFolder {
public:
    ~LayoutFolder();
    std::string Write(const std::string& text, const std::string& name = "bench.json");
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_ = TestApp::MakeTempDirectory("fogstep-lab");
};

// The Lab as the game starts it: the layout read from its file, the scene registered and loaded,
// and its first frame run, with the shipped numbers unless others are given.
struct Lab {
    TestApp t;
    explicit Lab(const std::string& layoutFile, std::shared_ptr<const Tuning> tuning = nullptr);
    PlayerSquare& player();
    Vec3 at();
    HeadlessAudioDevice& audio();
    int Walks();
    void Swipe(const Vec2& drag);
    void WaitUntilReady();
    bool SolidUnder(int x, int z);
};
