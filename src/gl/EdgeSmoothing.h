#pragma once

#include <string>

#include "gl/GlApi.h"
#include "gl/PicturePass.h"

// Draws a finished picture onto the window while softening its stair-stepped edges: where the
// brightness around a pixel changes sharply, the pixel is blended along the edge's direction.
// One pass of a few texture reads a pixel, far cheaper on a software renderer than drawing
// every sample of a multisampled picture.
class EdgeSmoothing {
public:
    // False, with the reason in `error`, when the shader does not build on this GPU.
    bool Initialize(std::string& error);
    // Draws `picture` (pictureWidth x pictureHeight texels) over the whole window.
    void Draw(GLuint picture, int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) const;

private:
    PicturePass pass_;
};
