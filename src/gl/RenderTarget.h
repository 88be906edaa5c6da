#pragma once

#include "gl/GlApi.h"

// An off-screen colour and depth buffer the 3D picture is drawn into when it is drawn at
// another size than the window's, filtered on its way there, or the window has no depth buffer
// of its own; otherwise the picture goes straight to the window and this holds nothing.
class RenderTarget {
public:
    // Whether the window's framebuffer has a depth buffer to draw the 3D picture into. The
    // desktop's window has none: a software rasterizer copies and stretches a picture into a
    // window without one through a fast path of its own, several times cheaper than its shaders.
    static bool WindowHasDepth();

    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // True when an off-screen picture of this size is ready; false when the picture is to be
    // drawn straight into the window (not wanted, or the driver refused the buffers).
    bool Configure(int width, int height, bool offscreen);
    // Binds the off-screen buffers, or the window, with the viewport set to the picture's size.
    void Bind(int windowWidth, int windowHeight) const;

    GLuint ColorTexture() const { return color_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};
