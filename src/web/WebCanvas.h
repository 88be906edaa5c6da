#pragma once

#include <string>

// The page's canvas (#game) and its WebGL 2 context. The canvas is laid out by the page's CSS;
// each frame its drawing buffer follows that size times the device pixel ratio (up to two), so
// the picture is sharp on a phone and follows resizes and rotations.
class WebCanvas {
public:
    static constexpr const char* kSelector = "#game";
    // A third device pixel a CSS pixel, as many phones have, is finer than the eye tells apart
    // at arm's length, yet the stretch of the 3D picture, the UI and the browser's compositing
    // would pay for 2.25 times the pixels of two.
    static constexpr double kMostPixelsPerCssPixel = 2.0;

    ~WebCanvas();

    // False, with the reason in `error`, when the browser gives no WebGL 2 context.
    bool Open(std::string& error);
    // Sizes the drawing buffer to the canvas's CSS size at the device pixel ratio, up to two.
    void FollowLayout();

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Drawing-buffer pixels per CSS pixel, the scale of every pointer position.
    float PixelsPerCssPixel() const { return pixelsPerCssPixel_; }

private:
    int context_ = 0;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    float pixelsPerCssPixel_ = 1.0f;
};
