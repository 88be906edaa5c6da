#pragma once

#include <string>

#include "gl/GlApi.h"
#include "gl/GlProgram.h"

// One draw of a finished picture over the whole window through a fragment shader of the
// caller's, which reads the picture as `uPicture` at `vUv`. The window's passes over the 3D
// picture (stretching it, smoothing its edges) share it.
class PicturePass {
public:
    PicturePass() = default;
    ~PicturePass();
    PicturePass(const PicturePass&) = delete;
    PicturePass& operator=(const PicturePass&) = delete;

    // False, with the reason in `error`, when the shader does not build on this GPU.
    bool Initialize(const char* fragmentShader, std::string& error);
    // Aims at the window with `picture` bound; the caller sets its own uniforms on the result
    // before Draw.
    const GlProgram& Begin(GLuint picture, int windowWidth, int windowHeight) const;
    void Draw() const;

private:
    GlProgram program_;
    GLuint emptyVertexArray_ = 0;
};
