#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

// A coloured shape filling its rectangle, optionally only in part (a bar or a radial timer).
// Built-in sprites, drawn by the renderer and tinted by the colour:
//   ""         solid rectangle
//   "rounded"  rectangle with rounded corners of cornerRadius reference pixels
//   "circle"   ellipse touching the rectangle's edges
//   "heart"    heart shape
//   "coin"     gold coin with a rim (its colour tints the gold)
//   "soft"     round glow, fading smoothly from its middle to nothing at the rectangle's edges
//   "ketupat"  woven rice parcel: a yellow diamond of crossing strands with a green tail (its
//              colour tints it)
// Any other name draws as a solid rectangle.
class Image : public Graphic {
public:
    static constexpr std::string_view kSolid = "";
    static constexpr std::string_view kRounded = "rounded";
    static constexpr std::string_view kCircle = "circle";
    static constexpr std::string_view kHeart = "heart";
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kSoft = "soft";
    static constexpr std::string_view kKetupat = "ketupat";

    // Horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    std::string sprite;
    float cornerRadius = 24.0f;
    FillMethod fillMethod = FillMethod::Horizontal;

    float FillAmount() const { return fillAmount_; }
    // Kept to 0..1; a value that is not a number reads as empty.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};
