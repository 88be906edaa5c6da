/*
 * Keeps the offscreen picture that the 3D scene can be drawn into: a colour texture plus a depth
 * renderbuffer. Configure creates, keeps or drops it to suit the wanted size, and Bind then aims
 * drawing at it, or at the window when there is none. A zero framebuffer_ stands for the window
 * throughout.
 */
#include "gl/RenderTarget.h"

#include "gl/ShaderPreamble.h"

namespace {

// Desktop GL's GL_BGRA, which the GLES 3 header does not name.
constexpr GLenum kBgraOrder = 0x80E1;

// Desktop GL keeps the picture in the window's own byte order, blue first, which a software
// rasterizer's fast copy to the window needs; OpenGL ES and WebGL 2 take RGBA only.
void AllocateColor(int width, int height) {
    if (ShaderPreamble::OfCurrentContext() == ShaderPreamble::Dialect::Glsl330) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, kBgraOrder, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
}

}  // namespace

bool RenderTarget::WindowHasDepth() {
    // The query reads whichever framebuffer is bound, so the window's is bound first, and it stays
    // bound on return. GL_DEPTH is the attachment name for the window; GL_DEPTH_ATTACHMENT belongs
    // to framebuffer objects.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint type = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &type);
    return type != GL_NONE;
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    // Zeroed names make a second Release do nothing and send Bind to the window.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// True means an offscreen picture of this size is ready; false means drawing goes to the window,
// either by request or because the framebuffer could not be completed.
bool RenderTarget::Configure(int width, int height, bool offscreen) {
    if (!offscreen) {
        Release();
        return false;
    }
    // An unchanged size costs nothing, so this can be called every frame.
    if (framebuffer_ && width == width_ && height == height_) return true;
    Release();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    AllocateColor(width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    // Recorded only once the framebuffer is complete, so after a failure the next call tries
    // again.
    width_ = width;
    height_ = height;
    return true;
}

void RenderTarget::Bind(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (framebuffer_) {
        // The viewport is not stored with a framebuffer, so it has to follow each switch of
        // target.
        glViewport(0, 0, width_, height_);
    } else {
        glViewport(0, 0, windowWidth, windowHeight);
    }
}
