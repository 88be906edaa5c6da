#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "core/Random.h"
#include "gl/OffscreenGlContext.h"
#include "gl/QualityProfile.h"
#include "gl/RenderStats.h"
#include "gl/SceneRenderer.h"
#include "gl/Screenshot.h"
#include "scenes/SceneRegistry.h"
#include "support/RgbPicture.h"
#include "support/TestApp.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
const char* const kLevelNames[] = {"low", "medium", "high"};

std::filesystem::path ReferenceFile(int level) {
    return std::filesystem::path(FOGSTEP_SOURCE_DIR) / "tests/gl/data" /
           (std::string("scene-") + kLevelNames[level] + ".png");
}

// The mean of every channel's difference, in steps of 1/255.
double MeanDifference(const RgbPicture& a, const RgbPicture& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

// A seeded moment of play, drawn at each quality level, looks as the level looked when its
// reference picture was made: the renderer's savings (cached shadows, cheaper lookups, shader
// variants) must not show. A failing level keeps its picture for a look beside the reference.
TEST(ScenePictures, EachQualityLevelDrawsTheSeededGameAsItsReferencePicture) {
    std::string error;
    std::unique_ptr<OffscreenGlContext> context =
        OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, kWidth, kHeight, error);
    if (!context) GTEST_SKIP() << "no OpenGL context off screen: " << error;
    SceneRenderer renderer;
    ASSERT_TRUE(renderer.Initialize(error)) << error;

    Random::Seed(1);
    TestApp t;
    SceneRegistry::RegisterAll(t.app());
    t.app().skipIntro = true;
    ASSERT_TRUE(t.app().LoadScene("Game"));
    Autoplay autoplay;
    t.runner().SetInputScript([&](Input&, long long, double seconds) { autoplay.Feed(t.app(), seconds); });
    t.StepSeconds(4.0);
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-pictures");
    bool allHeld = true;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(kLevelNames[level]);
        // Twice: the second frame is the one drawn from whatever the first left behind.
        RenderStats stats;
        for (int frame = 0; frame < 2; ++frame) {
            renderer.Render(t.scene(), kWidth, kHeight, QualityProfile::ForLevel(level), stats);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const std::filesystem::path drawnFile = folder / (std::string(kLevelNames[level]) + ".png");
        ASSERT_TRUE(Screenshot::Save(drawnFile.string(), kWidth, kHeight, error)) << error;
        const RgbPicture drawn = RgbPicture::Load(drawnFile.string());
        const RgbPicture reference = RgbPicture::Load(ReferenceFile(level).string());
        const double difference =
            reference.pixels.size() == drawn.pixels.size() ? MeanDifference(drawn, reference) : 255.0;
        EXPECT_LT(difference, 2.0) << "drawn: " << drawnFile << ", reference: " << ReferenceFile(level);
        allHeld = allHeld && difference < 2.0;
    }
    if (allHeld) std::filesystem::remove_all(folder);
}

}  // namespace
