/*
 * Smooths edges in a single full-window pass. The fragment shader measures brightness at a pixel
 * and its four diagonal neighbours, leaves low contrast alone, and otherwise averages samples
 * along the edge. Initialize has to succeed before Draw, which supplies the texel size the
 * shader's offsets are scaled by.
 */
#include "gl/EdgeSmoothing.h"

#include <algorithm>

namespace {

// Take a level edge with brightness 1 above and 0 below: along starts as (2, 0), damping is
// 0.0625, and 2 / 0.0625 = 32 is clamped to 6. The near pair then samples 1 texel to either side
// and the wide pair 3 texels. Damping never falls below 1/128, which keeps the division finite
// when one component is zero.
const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 offset) { return texture(uPicture, vUv + offset * uTexel).rgb; }

// The neighbourhood is read texel by texel: unfiltered reads cost a software renderer a fraction
// of filtered ones, and at the picture's own size the filtered ones land on texel centres anyway.
float LumaAt(ivec2 texel, ivec2 offset, ivec2 last) {
    return Luma(texelFetch(uPicture, clamp(texel + offset, ivec2(0), last), 0).rgb);
}

void main() {
    vec3 centre = At(vec2(0.0));
    ivec2 last = textureSize(uPicture, 0) - 1;
    ivec2 texel = clamp(ivec2(vUv * vec2(last + 1)), ivec2(0), last);
    float northWest = LumaAt(texel, ivec2(-1, 1), last);
    float northEast = LumaAt(texel, ivec2(1, 1), last);
    float southWest = LumaAt(texel, ivec2(-1, -1), last);
    float southEast = LumaAt(texel, ivec2(1, -1), last);
    float middle = Luma(centre);
    float darkest = min(middle, min(min(northWest, northEast), min(southWest, southEast)));
    float brightest = max(middle, max(max(northWest, northEast), max(southWest, southEast)));
    // Flat areas and faint texture stay as drawn, so the picture does not go soft.
    if (brightest - darkest < max(0.04, brightest * 0.15)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    // Along the edge: square to the steepest change in brightness.
    vec2 along = vec2((northWest + northEast) - (southWest + southEast), (northWest + southWest) - (northEast + southEast));
    float damping = max((northWest + northEast + southWest + southEast) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), vec2(-6.0), vec2(6.0));
    vec3 near = 0.5 * (At(along * (1.0 / 3.0 - 0.5)) + At(along * (2.0 / 3.0 - 0.5)));
    vec3 wide = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    // The wider blend reaches past the edge when it leaves the neighbourhood's range.
    float wideLuma = Luma(wide);
    fragColor = vec4(wideLuma < darkest || wideLuma > brightest ? near : wide, 1.0);
}
)";

}  // namespace

bool EdgeSmoothing::Initialize(std::string& error) {
    return pass_.Initialize(kFragment, error);
}

void EdgeSmoothing::Draw(GLuint picture, int pictureWidth, int pictureHeight, int windowWidth,
                         int windowHeight) const {
    const GlProgram& program = pass_.Begin(picture, windowWidth, windowHeight);
    // One texel in texture coordinates, taken from the picture's size and not the window's, since
    // the offsets step through the picture. The lower bound of 1 avoids dividing by zero for an
    // empty picture.
    program.Set("uTexel", Vec2(1.0f / static_cast<float>(std::max(pictureWidth, 1)),
                               1.0f / static_cast<float>(std::max(pictureHeight, 1))));
    pass_.Draw();
}
