/*
 * Creates the WebGL 2 context on the page's canvas and keeps the drawing buffer in step with the
 * CSS layout. Open ends with a first FollowLayout, so the sizes and the scale are set before
 * anything is drawn.
 */
#include "web/WebCanvas.h"

#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(kSelector, &attributes);
    // Failure comes back as zero or a negative number, hence the matching > 0 test in the
    // destructor.
    if (context_ <= 0) {
        error = "WebGL 2 is not available";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    // The frame statistics time the drawing with it where the browser offers it.
    emscripten_webgl_enable_extension(context_, "EXT_disjoint_timer_query_webgl2");
    FollowLayout();
    return true;
}

void WebCanvas::FollowLayout() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel);
    // A canvas 390 CSS pixels wide at ratio 3 is capped to 2 and gets 780 pixels. A collapsed
    // canvas still gets 1.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears its contents even when the size is the same, so it is done
    // only on a change.
    if (width != pixelWidth_ || height != pixelHeight_)
        emscripten_set_canvas_element_size(kSelector, width, height);
    pixelWidth_ = width;
    pixelHeight_ = height;
    pixelsPerCssPixel_ = cssWidth > 0.0 ? static_cast<float>(width / cssWidth) : static_cast<float>(ratio);
}
