/*
 * Covers the window with one four-vertex strip through a fragment shader supplied at Initialize.
 * Begin sets the target, state and picture, the caller may add uniforms, and Draw issues the call.
 */
#include "gl/PicturePass.h"

namespace {

// Four corners from the vertex number alone, so the pass needs no vertex buffer.
const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

PicturePass::~PicturePass() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool PicturePass::Initialize(const char* fragmentShader, std::string& error) {
    if (!program_.Build(kVertex, fragmentShader, error)) return false;
    // Holds no attributes, but a core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &emptyVertexArray_);
    return true;
}

const GlProgram& PicturePass::Begin(GLuint picture, int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // Neither this nor blending is turned back on afterwards; later passes must set what they
    // need.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    program_.Set("uPicture", 0);
    return program_;
}

void PicturePass::Draw() const {
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}
