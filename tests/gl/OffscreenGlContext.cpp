/*
 * Builds an EGL display, an off-screen surface and a GL context step by step, giving up with a
 * reason at the first step that fails. The object owns its handles from the moment they are
 * stored, so an early return lets the destructor release what already exists. Open leaves the new
 * context current; code that works with several contexts calls MakeCurrent to switch between them.
 */
#include "gl/OffscreenGlContext.h"

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Open(Api api, int width, int height,
                                                             std::string& error, int depthBits) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<OffscreenGlContext> made(new OffscreenGlContext);
    // Without a display, this asks about EGL's client extensions, the only ones that can be
    // queried this early. It has to come before the platform call that depends on the extension.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform";
        return nullptr;
    }
    made->display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (made->display_ == EGL_NO_DISPLAY || !eglInitialize(made->display_, nullptr, nullptr)) {
        error = "the surfaceless EGL display does not start";
        return nullptr;
    }
    const bool es = api == Api::OpenGlEs30;
    // An alpha channel, as a WebGL canvas has by default: a multisampled picture resolves only
    // into a framebuffer of its own format on ES.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_DEPTH_SIZE,
                                       depthBits,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call can succeed and still match nothing, so the count is checked too. The sizes asked
    // for are minimums; with depthBits 0 a depth buffer is not required, and EGL's ordering puts
    // smaller depth buffers first.
    if (!eglChooseConfig(made->display_, configAttributes, &config, 1, &configs) || configs == 0) {
        error = "no EGL configuration draws off screen with this API";
        return nullptr;
    }
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    made->surface_ = eglCreatePbufferSurface(made->display_, config, surfaceAttributes);
    // eglCreateContext makes a context for whichever API is bound on this thread, so the binding
    // has to come first.
    eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API);
    const EGLint desktopAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    made->context_ =
        eglCreateContext(made->display_, config, EGL_NO_CONTEXT, es ? esAttributes : desktopAttributes);
    // MakeCurrent runs only when both the surface and the context exist.
    if (made->surface_ == EGL_NO_SURFACE || made->context_ == EGL_NO_CONTEXT || !made->MakeCurrent()) {
        error = "the EGL context or its off-screen surface cannot be made";
        return nullptr;
    }
    return made;
}

// Releases the context before destroying it, because EGL puts off destroying one that is still
// current. The display is not terminated: EGL returns the same display for the same platform
// arguments, so terminating it would also end other open contexts.
OffscreenGlContext::~OffscreenGlContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
}

bool OffscreenGlContext::MakeCurrent() {
    // The same surface serves for drawing and reading, so a read-back of the default framebuffer
    // sees what was drawn there.
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}
