#pragma once

#include <string>

#include "gl/GlApi.h"
#include "gl/PicturePass.h"

// Draws a finished picture over the whole window, filtered linearly: the 3D picture drawn at a
// capped size, stretched to the window. A shader of the game's own rather than a framebuffer
// blit, which a software renderer builds a pipeline of its own for at the first frame, and which
// the driver's shader cache does not keep between launches.
class PictureStretch {
public:
    // False, with the reason in `error`, when the shader does not build on this GPU.
    bool Initialize(std::string& error);
    void Draw(GLuint picture, int windowWidth, int windowHeight) const;

private:
    PicturePass pass_;
};
