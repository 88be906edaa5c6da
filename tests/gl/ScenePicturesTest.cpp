#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "gl/OffscreenGlContext.h"
#include "gl/QualityProfile.h"
#include "gl/RenderStats.h"
#include "gl/SceneRenderer.h"
#include "gl/Screenshot.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "scenes/SceneRegistry.h"
#include "support/RgbPicture.h"
#include "support/TestApp.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// The default window and a landscape desktop one, where the lower levels draw the 3D picture
// smaller and stretch it.
struct WindowSize {
    int width;
    int height;
};
constexpr WindowSize kPhone{540, 960};
constexpr WindowSize kDesktop{1280, 720};
const char* const kLevelNames[] = {"low", "medium", "high"};

std::filesystem::path ReferenceFile(int level) {
    return std::filesystem::path(FOGSTEP_SOURCE_DIR) / "tests/gl/data" /
           (std::string("scene-") + kLevelNames[level] + ".png");
}

// The mean of every channel's difference, in steps of 1/255; pictures of different sizes differ
// as much as they can.
double MeanDifference(const RgbPicture& a, const RgbPicture& b) {
    if (a.pixels.size() != b.pixels.size()) return 255.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

// Seed 1's game, four seconds into the built-in player's run, and a GL context to draw it in.
class ScenePictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, kDesktop.width,
                                            kPhone.height, error);
        if (!context_) GTEST_SKIP() << "no OpenGL context off screen: " << error;
        t_.app().nextRun = Application::RunSeed{1, false};
        SceneRegistry::RegisterAll(t_.app());
        t_.app().skipIntro = true;
        ASSERT_TRUE(t_.app().LoadScene("Game"));
        t_.runner().SetInputScript(
            [this](Input&, long long, double seconds) { autoplay_.Feed(t_.app(), seconds); });
        t_.StepSeconds(4.0);
        folder_ = TestApp::MakeTempDirectory("fogstep-pictures");
    }

    // Keeps the pictures of a failing test for a look.
    void TearDown() override {
        if (!folder_.empty() && !HasFailure()) std::filesystem::remove_all(folder_);
    }

    RgbPicture Draw(SceneRenderer& renderer, int level, const std::string& name) {
        return Draw(renderer, QualityProfile::ForLevel(level), kWidth, kHeight, name);
    }

    RgbPicture Draw(SceneRenderer& renderer, const QualityProfile& quality, int width, int height,
                    const std::string& name) {
        RenderStats stats;
        renderer.Render(t_.scene(), width, height, quality, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const std::filesystem::path file = folder_ / (name + ".png");
        std::string error;
        EXPECT_TRUE(Screenshot::Save(file.string(), width, height, error)) << error;
        return RgbPicture::Load(file.string());
    }

    std::unique_ptr<OffscreenGlContext> context_;
    TestApp t_;
    Autoplay autoplay_;
    std::filesystem::path folder_;
};

// Each quality level looks as it looked when its reference picture was made: what the renderer
// saves (shadows kept between frames, cheaper lookups, shader variants) must not show.
TEST_F(ScenePictures, EachQualityLevelDrawsTheSeededGameAsItsReferencePicture) {
    SceneRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Initialize(error)) << error;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(kLevelNames[level]);
        // The second frame is drawn from whatever the first left behind.
        Draw(renderer, level, "first");
        const RgbPicture drawn = Draw(renderer, level, kLevelNames[level]);
        EXPECT_LT(MeanDifference(drawn, RgbPicture::Load(ReferenceFile(level).string())), 2.0)
            << "drawn into " << folder_ << ", reference " << ReferenceFile(level);
    }
}

// Ten seconds on, the fog has crept up behind the player in puffs of particles that cover the
// bottom of the screen: they look as they looked when the reference was made.
TEST_F(ScenePictures, TheFogsPuffsLookAsTheirReferencePicture) {
    SceneRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Initialize(error)) << error;
    t_.StepSeconds(10.0);
    constexpr int kMedium = 1;
    const std::filesystem::path reference =
        std::filesystem::path(FOGSTEP_SOURCE_DIR) / "tests/gl/data/fog-medium.png";
    Draw(renderer, kMedium, "first");
    const RgbPicture drawn = Draw(renderer, kMedium, "fog-medium");
    EXPECT_LT(MeanDifference(drawn, RgbPicture::Load(reference.string())), 2.0)
        << "drawn into " << folder_ << ", reference " << reference;
}

// The desktop's window has no depth buffer, so every level draws its 3D picture off screen, even at
// the window's own size, and copies it over: the picture is the one a window with depth shows.
TEST_F(ScenePictures, AWindowWithoutDepthBufferShowsEachLevelAsItsReferencePicture) {
    std::string error;
    const auto depthless =
        OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, kWidth, kHeight, error, 0);
    if (!depthless) GTEST_SKIP() << "no OpenGL context off screen without depth: " << error;
    SceneRenderer renderer;
    ASSERT_TRUE(renderer.Initialize(error)) << error;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(kLevelNames[level]);
        Draw(renderer, level, "first");
        const RgbPicture drawn = Draw(renderer, level, std::string("depthless-") + kLevelNames[level]);
        EXPECT_LT(MeanDifference(drawn, RgbPicture::Load(ReferenceFile(level).string())), 2.0)
            << "drawn into " << folder_ << ", reference " << ReferenceFile(level);
    }
}

// Each level draws a large window's 3D picture smaller and stretches it; stretched, it still looks
// as the picture drawn at the window's own size.
TEST_F(ScenePictures, ACappedPictureStretchedLooksAsTheFullSizeOne) {
    SceneRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.Initialize(error)) << error;
    struct Case {
        WindowSize window;
        int level;
    };
    // High caps only windows longer than a phone's.
    const Case cases[] = {{kPhone, 0}, {kPhone, 1}, {kDesktop, 0}, {kDesktop, 1}, {kDesktop, 2}};
    for (const auto& [window, level] : cases) {
        const std::string name = std::string(kLevelNames[level]) + "-" + std::to_string(window.width) + "x" +
                                 std::to_string(window.height);
        SCOPED_TRACE(name);
        const QualityProfile capped = QualityProfile::ForLevel(level);
        ASSERT_LT(capped.SceneSize(window.width, window.height).height, window.height);
        QualityProfile fullSize = capped;
        fullSize.sceneLongSideCap = 0;
        Draw(renderer, fullSize, window.width, window.height, "first");
        const RgbPicture full = Draw(renderer, fullSize, window.width, window.height, "full-" + name);
        Draw(renderer, capped, window.width, window.height, "first");
        const RgbPicture stretched = Draw(renderer, capped, window.width, window.height, "stretched-" + name);
        EXPECT_LT(MeanDifference(stretched, full), 2.0) << "drawn into " << folder_;
    }
}

// A renderer that kept its shadow map through a third of a second of play, hops and all, shows the
// shadows where a renderer drawing its first frame puts them, once a still frame has passed.
TEST_F(ScenePictures, ShadowsKeptBetweenFramesFollowWhatMovedSince) {
    SceneRenderer kept;
    SceneRenderer fresh;
    std::string error;
    ASSERT_TRUE(kept.Initialize(error) && fresh.Initialize(error)) << error;
    constexpr int kMedium = 1;
    for (int frame = 0; frame < 20; ++frame) {
        Draw(kept, kMedium, "playing");
        t_.Step();
    }
    Draw(kept, kMedium, "still");
    const RgbPicture keptPicture = Draw(kept, kMedium, "kept");
    EXPECT_EQ(MeanDifference(keptPicture, Draw(fresh, kMedium, "fresh")), 0.0) << "drawn into " << folder_;
}

// What leaves the light's view takes its shadow with it in the very next frame.
TEST_F(ScenePictures, AShadowGoesWithItsCasterAtOnce) {
    SceneRenderer kept;
    SceneRenderer fresh;
    std::string error;
    ASSERT_TRUE(kept.Initialize(error) && fresh.Initialize(error)) << error;
    constexpr int kMedium = 1;
    Draw(kept, kMedium, "before");
    GameObject* player = t_.scene().Find("Player");
    ASSERT_NE(player, nullptr);
    player->SetActive(false);
    const RgbPicture keptPicture = Draw(kept, kMedium, "gone");
    EXPECT_EQ(MeanDifference(keptPicture, Draw(fresh, kMedium, "fresh")), 0.0) << "drawn into " << folder_;
}

}  // namespace
