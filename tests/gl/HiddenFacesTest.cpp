#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gl/OffscreenGlContext.h"
#include "gl/QualityProfile.h"
#include "gl/RenderStats.h"
#include "gl/SceneRenderer.h"
#include "gl/Screenshot.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/RgbPicture.h"
#include "support/TestApp.h"

namespace {

constexpr int kSize = 96;
constexpr int kMedium = 1;

// The centre pixel of a frame, where the camera looks, and what the frame drew.
struct Frame {
    int red = 0;
    int green = 0;
    int blue = 0;
    long long triangles = 0;

    int Brightness() const { return red + green + blue; }
};

// A scene of a camera looking at the origin from `eye` under a sun shining straight down, drawn
// at the medium level (shadows on) by a renderer of its own.
class HiddenFaces : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, kSize, kSize, error);
        if (!context_) GTEST_SKIP() << "no OpenGL context off screen: " << error;
        folder_ = TestApp::MakeTempDirectory("fogstep-hidden-faces");
    }
    void TearDown() override {
        if (!folder_.empty() && !HasFailure()) std::filesystem::remove_all(folder_);
    }

    Frame Draw(const Vec3& eye, const std::function<void(Scene&)>& build, const std::string& name) {
        t_.Load(
            [&](Scene& scene) {
                GameObject& camera = scene.CreateObject("Main Camera");
                camera.tag = "MainCamera";
                camera.AddComponent<Camera>();
                camera.transform().SetPosition(eye);
                camera.transform().LookAt({0.0f, 0.0f, 0.0f});
                scene.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles(
                    {90.0f, 0.0f, 0.0f});
                build(scene);
            },
            name);
        t_.Step();
        SceneRenderer renderer;
        std::string error;
        EXPECT_TRUE(renderer.Initialize(error)) << error;
        RenderStats stats;
        renderer.Render(t_.scene(), kSize, kSize, QualityProfile::ForLevel(kMedium), stats);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const std::string file = (folder_ / (name + ".png")).string();
        EXPECT_TRUE(Screenshot::Save(file, kSize, kSize, error)) << error;
        const RgbPicture picture = RgbPicture::Load(file);
        if (picture.pixels.empty()) return {};
        const unsigned char* centre = picture.At(kSize / 2, kSize / 2);
        return {centre[0], centre[1], centre[2], stats.trianglesDrawn};
    }

    std::unique_ptr<OffscreenGlContext> context_;
    TestApp t_;
    std::filesystem::path folder_;
};

MeshRenderer& AddBox(Scene& scene, const Vec3& at, const Vec3& size) {
    GameObject& box = scene.CreateObject("Box");
    box.transform().SetPosition(at);
    return MeshRenderer::Add(box, MeshKind::Cube, Color::FromBytes(200, 190, 170), {0.0f, 0.0f, 0.0f}, size);
}

// Seen from above, a box without its top shows what lies behind it, as if it were not there; a
// hidden face the camera could not see anyway changes nothing. Each hidden face is two triangles
// fewer in each pass that draws the box: the picture and the shadow map.
TEST_F(HiddenFaces, AHiddenFaceIsLeftOutOfThePicture) {
    const Vec3 above{0.0f, 6.0f, -2.0f};
    const Frame empty = Draw(
        above, [](Scene&) {}, "empty");
    auto box = [&](uint8_t hidden, const std::string& name) {
        return Draw(
            above,
            [hidden](Scene& scene) {
                AddBox(scene, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).hiddenFaces = hidden;
            },
            name);
    };
    const Frame whole = box(0, "whole");
    const Frame open = box(MeshRenderer::kTop, "open");
    const Frame unseenSides = box(MeshRenderer::kPlusZ | MeshRenderer::kBottom, "unseen-sides");

    EXPECT_NE(whole.Brightness(), empty.Brightness()) << "drawn into " << folder_;
    EXPECT_EQ(open.Brightness(), empty.Brightness()) << "drawn into " << folder_;
    EXPECT_EQ(unseenSides.Brightness(), whole.Brightness()) << "drawn into " << folder_;
    EXPECT_EQ(whole.triangles - open.triangles, 2 * 2);
    EXPECT_EQ(whole.triangles - unseenSides.triangles, 2 * 2 * 2);
}

// Hidden faces cast no shadow either: a board whose top and bottom are hidden shows only its
// edges to a sun straight above, which leave the ground under it lit.
TEST_F(HiddenFaces, AHiddenFaceCastsNoShadow) {
    const Vec3 beside{0.0f, 3.0f, -6.0f};
    auto scene = [](bool board, uint8_t hidden) {
        return [board, hidden](Scene& scene) {
            AddBox(scene, {0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 12.0f});
            if (board) AddBox(scene, {0.0f, 4.0f, 0.0f}, {2.0f, 0.2f, 2.0f}).hiddenFaces = hidden;
        };
    };
    const Frame open = Draw(beside, scene(false, 0), "open-sky");
    const Frame shaded = Draw(beside, scene(true, 0), "under-a-board");
    const Frame edges =
        Draw(beside, scene(true, MeshRenderer::kTop | MeshRenderer::kBottom), "under-its-edges");

    EXPECT_LT(shaded.Brightness(), open.Brightness()) << "drawn into " << folder_;
    EXPECT_EQ(edges.Brightness(), open.Brightness()) << "drawn into " << folder_;
}

}  // namespace
