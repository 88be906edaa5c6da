#pragma once

#include "gl/GlApi.h"

// A multisampled colour and depth buffer that the 3D picture is drawn into and then resolved
// onto the window. With no samples the picture goes straight to the window.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Configure(int width, int height, int samples);
    void Bind() const;
    // Copies the picture onto the window's own framebuffer.
    void Resolve() const;

private:
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};
