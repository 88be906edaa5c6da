#pragma once

#include <epoxy/egl.h>

#include <memory>
#include <string>

// A GL context of its own with an off-screen default framebuffer, made through Mesa's
// surfaceless EGL platform, so the renderer can draw without a display. The two kinds are the
// desktop build's GL 3.3 core and OpenGL ES 3.0, the API the browser's WebGL 2 follows.
class OffscreenGlContext {
public:
    enum class Api { DesktopGl33, OpenGlEs30 };

    // Null, with the reason in `error`, when this machine cannot make such a context. The default
    // framebuffer has a depth buffer of `depthBits` (none at 0, as the desktop's window).
    static std::unique_ptr<OffscreenGlContext> Open(Api api, int width, int height, std::string& error,
                                                    int depthBits = 24);
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    bool MakeCurrent();

private:
    OffscreenGlContext() = default;

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};
