#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "gl/OffscreenGlContext.h"
#include "gl/QualityProfile.h"
#include "gl/RenderStats.h"
#include "gl/SceneRenderer.h"
#include "gl/Screenshot.h"
#include "gl/ShaderPreamble.h"
#include "gl/UiRenderer.h"
#include "scenes/SceneRegistry.h"
#include "support/RgbPicture.h"
#include "support/TestApp.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The renderers of one context, drawing a frame as the desktop front end does and reading it
// back through the screenshot's read-back.
struct ContextRenderers {
    std::unique_ptr<OffscreenGlContext> context;
    SceneRenderer scene;
    UiRenderer ui;

    // The renderers free their GL objects in their own context.
    ~ContextRenderers() {
        if (context) context->MakeCurrent();
    }

    RgbPicture Draw(Scene& drawn, const QualityProfile& quality, const std::filesystem::path& file) {
        EXPECT_TRUE(context->MakeCurrent());
        RenderStats stats;
        scene.Render(drawn, kWidth, kHeight, quality, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        ui.Begin(kWidth, kHeight);
        ui.AddScene(drawn);
        ui.Finish(stats);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        std::string error;
        EXPECT_TRUE(Screenshot::Save(file.string(), kWidth, kHeight, error)) << error;
        return RgbPicture::Load(file.string());
    }
};

// Null, with the reason in `error`, when the context cannot be made (`contextMade` false) or the
// renderers do not start in it.
std::unique_ptr<ContextRenderers> StartRenderers(OffscreenGlContext::Api api, bool& contextMade,
                                                 std::string& error) {
    auto renderers = std::make_unique<ContextRenderers>();
    renderers->context = OffscreenGlContext::Open(api, kWidth, kHeight, error);
    contextMade = renderers->context != nullptr;
    if (!contextMade) return nullptr;
    std::string fontWarning;
    if (!renderers->scene.Initialize(error) || !renderers->ui.Initialize("", error, fontWarning))
        return nullptr;
    return renderers;
}

// The share of pixels in which some channel differs by more than a rounding step.
double ShareDiffering(const RgbPicture& a, const RgbPicture& b) {
    size_t differing = 0;
    for (size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > 8) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size() / 3);
}

// The game seen through the shaders' GLSL ES variant matches the desktop's GLSL 3.30 picture: the
// same shader bodies compile under both preambles, and the shadow map, the off-screen picture
// stretched to the window, its edge smoothing and the read-back work within what OpenGL ES 3.0
// (and so WebGL 2) offers.
TEST(RendererDialects, TheGameLooksTheSameThroughOpenGlEsAsThroughDesktopGl) {
    std::string error;
    bool contextMade = false;
    // ES first: a call that only desktop GL has must fail here, not be found through the
    // desktop context's lookup.
    std::unique_ptr<ContextRenderers> es =
        StartRenderers(OffscreenGlContext::Api::OpenGlEs30, contextMade, error);
    if (!contextMade) GTEST_SKIP() << "no OpenGL ES context off screen: " << error;
    ASSERT_TRUE(es) << error;
    EXPECT_EQ(ShaderPreamble::OfCurrentContext(), ShaderPreamble::Dialect::GlslEs300);
    std::unique_ptr<ContextRenderers> desktop =
        StartRenderers(OffscreenGlContext::Api::DesktopGl33, contextMade, error);
    ASSERT_TRUE(desktop) << error;
    EXPECT_EQ(ShaderPreamble::OfCurrentContext(), ShaderPreamble::Dialect::Glsl330);

    TestApp t;
    SceneRegistry::RegisterAll(t.app());
    t.app().skipIntro = true;
    ASSERT_TRUE(t.app().LoadScene("Game"));
    Autoplay autoplay;
    t.runner().SetInputScript([&](Input&, long long, double seconds) { autoplay.Feed(t.app(), seconds); });
    t.StepSeconds(4.0);
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-dialects");
    // The levels as they are, and Medium drawn at half the window's size and stretched to it.
    QualityProfile stretched = QualityProfile::ForLevel(1);
    stretched.sceneLongSideCap = kHeight / 2;
    const QualityProfile profiles[] = {QualityProfile::ForLevel(0), QualityProfile::ForLevel(1),
                                       QualityProfile::ForLevel(2), stretched};
    for (const QualityProfile& quality : profiles) {
        SCOPED_TRACE("drawn at " + std::to_string(quality.sceneLongSideCap) + " pixels, smoothed " +
                     std::to_string(quality.smoothEdges));
        const RgbPicture throughEs = es->Draw(t.scene(), quality, folder / "es.png");
        const RgbPicture throughDesktop = desktop->Draw(t.scene(), quality, folder / "desktop.png");
        ASSERT_EQ(throughEs.pixels.size(), static_cast<size_t>(kWidth * kHeight * 3));
        ASSERT_EQ(throughDesktop.pixels.size(), throughEs.pixels.size());
        const RgbPicture blank{kWidth, kHeight, std::vector<unsigned char>(throughEs.pixels.size(), 0)};
        EXPECT_GT(ShareDiffering(throughDesktop, blank), 0.9) << "the desktop picture is mostly black";
        EXPECT_LT(ShareDiffering(throughEs, throughDesktop), 0.005);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
