#include "gl/DeferredProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gl/OffscreenGlContext.h"

namespace {

constexpr const char* kVertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
constexpr const char* kFragment = "out vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";

// A variant is compiled when a frame first draws with it, never before and never twice; one that
// does not build says so once, not at every frame that asks for it.
TEST(DeferredProgram, BuildsOnFirstUseOnceAndTellsAFailureOnce) {
    std::string error;
    std::unique_ptr<OffscreenGlContext> context =
        OffscreenGlContext::Open(OffscreenGlContext::Api::DesktopGl33, 16, 16, error);
    if (!context) GTEST_SKIP() << "no OpenGL context off screen: " << error;

    DeferredProgram sound;
    sound.SetSources(kVertex, kFragment);
    EXPECT_FALSE(sound.Built()) << "nothing is compiled before a frame asks";
    const GlProgram* first = &sound.Get();
    EXPECT_TRUE(sound.Built());
    EXPECT_EQ(&sound.Get(), first);
    first->Use();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    DeferredProgram broken;
    broken.SetSources(kVertex, "void main() { colour = undeclared; }\n");
    testing::internal::CaptureStderr();
    broken.Get();
    broken.Get();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(broken.Built());
    EXPECT_NE(said.find("a shader variant did not build: fragment shader"), std::string::npos) << said;
    EXPECT_EQ(said.find("did not build", said.find("did not build") + 1), std::string::npos) << said;
    glGetError();
}

}  // namespace
