/*
 * Gathers a frame's user interface as screen-space quads and draws them in one pass with blending.
 * A frame runs from Begin, through the scene, box and text calls in back-to-front order, to
 * Finish; Initialize must have succeeded before that. Images, text, backings and focus rims all
 * end in AddQuad, which appends six vertices and extends or opens a run of quads sharing a shader.
 * Finish uploads the shared vertex list once and draws the runs in the order they were added, so
 * later quads cover earlier ones. Positions are pixels from the bottom left with y upwards, and
 * corners go bottom left, bottom right, top right, top left.
 */
#include "gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gl/TextLayout.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

// These values travel to the fragment shader as a float in the shape's x, where they are rounded
// back and compared with bare numbers (`kind == 7`). A renumbering here has to be repeated in the
// shader text.
enum ShapeKind {
    kGlyph = 0,
    kSolid = 1,
    kRounded = 2,
    kCircle = 3,
    kHeart = 4,
    kCoin = 5,
    kKetupat = 6,
    kSoft = 7
};

// A pressed button sinks a little, with everything on it.
constexpr float kPressedScale = 0.94f;
// A text's drop shadow: down and to the right by a fraction of its size, in a soft near-black.
constexpr float kShadowOffset = 0.06f;
constexpr Color kShadowColor{0.02f, 0.02f, 0.06f, 0.8f};
// The focus of the keys and the pad: a bright rim this many reference pixels wide around the
// focused control, drawn behind it.
constexpr float kFocusRim = 14.0f;
// Only the colour counts: AddFocusRim replaces the alpha with the one the control is shown at.
constexpr Color kFocusColor{1.0f, 1.0f, 1.0f, 1.0f};
// A text's backing reaches beyond its lines by these fractions of its size.
constexpr Vec2 kBackingMargin{0.6f, 0.35f};

// Maps pixels to clip space: on a screen 1920 wide, x = 960 becomes 960 / 1920 * 2 - 1 = 0, the
// middle. The attribute locations are matched by number in Initialize, so the two lists must
// change together.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalfSize;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec2 vHalfSize;
out vec4 vColor;
out vec4 vShape;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vShape = aShape;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A software rasterizer runs every side of a branch for its blocks of fragments, so the shader is
// built once per set of shapes it draws (`ShaderFor`) and each run of quads takes the least one.
const char* kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec2 vHalfSize;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;

float RoundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float Dot2(vec2 v) { return dot(v, v); }
float Heart(vec2 p) {
    p.x = abs(p.x);
    if (p.y + p.x > 1.0) return sqrt(Dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
    return sqrt(min(Dot2(p - vec2(0.0, 1.0)), Dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);
}
// A woven parcel in units of its half size: a diamond of two crossing sets of strands, over and
// under in turn, darker at the rim, with the green tail of the last strand at the top. Returns
// the distance to its outline; `colour` gets its colour there.
float Ketupat(vec2 p, out vec3 colour) {
    vec2 body = p - vec2(0.0, -0.1);
    float diamond = (abs(body.x) + abs(body.y) - 0.88) * 0.7071;
    float tail = RoundBox(p - vec2(0.14, 0.8), vec2(0.05, 0.15), 0.04);
    vec2 strands = vec2(body.x + body.y, body.x - body.y) * 1.9;
    vec2 along = fract(strands);
    bool over = mod(floor(strands.x) + floor(strands.y), 2.0) < 0.5;
    vec3 light = vec3(0.99, 0.87, 0.38);
    vec3 dark = vec3(0.8, 0.67, 0.2);
    vec3 weave = over ? light : dark;
    float gap = min(min(along.x, 1.0 - along.x), min(along.y, 1.0 - along.y));
    weave *= mix(0.72, 1.0, smoothstep(0.0, 0.14, gap));
    weave = mix(weave, dark * 0.72, smoothstep(-0.09, -0.02, diamond));
    colour = tail < diamond ? vec3(0.5, 0.62, 0.22) : weave;
    return min(diamond, tail);
}

void main() {
#if UI_SHAPES == 0
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#else
    int kind = int(vShape.x + 0.5);
#if UI_SHAPES == 2
    if (kind == 0) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
        return;
    }
    float radial = vShape.z;
    if (radial < 1.0) {
        float turn = atan(vLocal.x, vLocal.y) / 6.2831853;
        if (turn < 0.0) turn += 1.0;
        if (turn > radial) discard;
    }
#endif
    if (kind == 7) {
        float fade = clamp(1.0 - length(vLocal / max(vHalfSize, vec2(0.5))), 0.0, 1.0);
        if (fade <= 0.0) discard;
        fragColor = vec4(vColor.rgb, vColor.a * fade * fade * (3.0 - 2.0 * fade));
        return;
    }
    vec2 halfSize = max(vHalfSize, vec2(0.5));
    float distance;
    vec3 colour = vColor.rgb;
    if (kind <= 2) {
        float radius = kind == 1 ? 0.0 : min(vShape.y, min(halfSize.x, halfSize.y));
        distance = RoundBox(vLocal, halfSize, radius);
#if UI_SHAPES == 2
    } else if (kind == 4) {
        // The heart spans about 1.2 by 1.1 of its own units.
        vec2 unit = vec2(vLocal.x / halfSize.x * 0.6, (vLocal.y / halfSize.y) * 0.55 + 0.5);
        distance = Heart(unit) * halfSize.y / 0.55;
    } else if (kind == 6) {
        vec3 woven;
        distance = Ketupat(vLocal / halfSize, woven) * min(halfSize.x, halfSize.y);
        colour = woven * colour;
#endif
    } else {
        float r = length(vLocal / halfSize);
        float radius = min(halfSize.x, halfSize.y);
        distance = (r - 1.0) * radius;
#if UI_SHAPES == 2
        if (kind == 5) {
            vec3 gold = vec3(1.0, 0.78, 0.22) * colour;
            float rim = smoothstep(0.70, 0.74, r) - smoothstep(0.80, 0.84, r);
            float shine = smoothstep(0.6, 0.0, length(vLocal / halfSize - vec2(-0.3, 0.35)));
            colour = mix(gold, gold * 0.62, rim) + vec3(0.25) * shine * (1.0 - rim);
        }
#endif
    }
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    if (coverage <= 0.0) discard;
    fragColor = vec4(colour, vColor.a * coverage);
#endif
}
)";

// Text alone; boxes, circles and soft spots whole; everything, the radial cut included.
constexpr const char* kShapeVariants[] = {"#define UI_SHAPES 0\n", "#define UI_SHAPES 1\n",
                                          "#define UI_SHAPES 2\n"};

// Returns an index into both kShapeVariants and the programs built from it. A rounded box with a
// full radial part gets 1; the same box cut to a radial part of 0.5 gets 2, because only that
// variant has the code that discards by angle. Hearts, coins and woven parcels need 2 even when
// whole. A new shape that variant 1 cannot draw must stay out of `plain`.
size_t ShaderFor(const glm::vec4& shape) {
    const int kind = static_cast<int>(shape.x + 0.5f);
    if (kind == kGlyph) return 0;
    const bool whole = shape.z >= 1.0f;
    const bool plain = kind == kSolid || kind == kRounded || kind == kCircle || kind == kSoft;
    return whole && plain ? 1 : 2;
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// A sprite that matches none of the names is drawn as a plain box, not skipped.
int ShapeOf(const Image& image) {
    if (image.sprite == Image::kRounded) return kRounded;
    if (image.sprite == Image::kCircle) return kCircle;
    if (image.sprite == Image::kHeart) return kHeart;
    if (image.sprite == Image::kCoin) return kCoin;
    if (image.sprite == Image::kKetupat) return kKetupat;
    if (image.sprite == Image::kSoft) return kSoft;
    return kSolid;
}

}  // namespace

// The handles are tested because Initialize can return before it creates them. The GL context has
// to be current here, as the deletes are GL calls.
UiRenderer::~UiRenderer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

// Needs a current GL context. Returns false when a shader does not build or when neither the
// wanted font nor the default one loads; a missing bold face does not fail it.
bool UiRenderer::Initialize(const std::string& fontPath, std::string& error, std::string& fontWarning) {
    for (size_t variant = 0; variant < programs_.size(); ++variant) {
        // The define goes in front of the shared fragment text, whose `#if` lines then keep only
        // that variant's code. The loop index becomes the shader number that ShaderFor returns, so
        // the order of kShapeVariants matters.
        if (!programs_[variant].Build(kUiVertex, (std::string(kShapeVariants[variant]) + kUiFragment).c_str(),
                                      error))
            return false;
    }
    atlas_ = std::make_unique<GlyphAtlas>();
    const std::string regular =
        faces_[0].LoadOrFallBack(fontPath, FontFace::kDefaultPath, fontWarning, error);
    // The returned path is that of the face that was really loaded, possibly the fallback, so the
    // bold face is looked for beside that one and not beside the path asked for.
    if (regular.empty()) return false;
    // A family without a bold face shows bold texts in the regular one.
    std::string noBold;
    // Slot 1 is used for bold text without asking whether a bold face was found, so it is filled
    // with the regular one otherwise. The message in `noBold` is dropped on purpose of that
    // fallback.
    if (!faces_[1].Load(FontFace::BoldPathBeside(regular), noBold)) faces_[1].Load(regular, noBold);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // With a buffer bound to GL_ARRAY_BUFFER the last argument is a byte offset into it, hence the
    // cast. Both the vertex array and the buffer must be bound before this runs, since the vertex
    // array records the buffer along with the format.
    const auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 2, offsetof(Vertex, local));
    attribute(3, 2, offsetof(Vertex, halfSize));
    // Four floats are read straight from the vertex's Color and again from its shape, so both have
    // to stay four packed floats.
    attribute(4, 4, offsetof(Vertex, color));
    attribute(5, 4, offsetof(Vertex, shape));
    glBindVertexArray(0);
    return true;
}

// Must come before anything is added: it empties the last frame's quads, which Finish leaves in
// place, and sets the screen size that AddScreenText and the vertex shader work with.
void UiRenderer::Begin(int width, int height) {
    vertices_.clear();
    runs_.clear();
    screen_ = Vec2(static_cast<float>(width), static_cast<float>(height));
    atlas_->BeginFrame();
}

// The focused control is looked up once per scene and kept in `focused_` for AddObject to compare
// with; it is null while the focus is not shown, so no rim is drawn.
void UiRenderer::AddScene(Scene& scene) {
    const FocusNavigator& focus = scene.ui().focus();
    focused_ = focus.Shown() ? focus.Focused() : nullptr;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(scene)) {
        for (GameObject* object : canvas->ObjectsInDrawOrder()) AddObject(*object);
    }
}

void UiRenderer::AddObject(GameObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    const Vec2 localSize = rect->Size();
    // The helpers below divide by the local height to find the scale, so an empty or negative box
    // must not get past this point.
    if (localSize.x <= 0.0f || localSize.y <= 0.0f) return;
    const Corners corners = PressedCorners(object, rect->LaidOutScreenCorners());
    // Added before the object's own components so that they cover the middle of the rim and leave
    // just its border showing.
    if (focused_ && &focused_->gameObject() == &object) AddFocusRim(*focused_, corners, localSize);
    // Components are drawn in the order the object holds them, so an image listed before a text
    // lies behind it.
    for (const auto& component : object.Components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get()))
            AddImage(*image, corners, localSize);
        if (const auto* text = dynamic_cast<const Text*>(component.get())) AddText(*text, corners, localSize);
    }
}

// Walks from the object up through its parents to the nearest control that is pressed and
// interactable, and shrinks the corners about that control's centre. A label on a button therefore
// sinks towards the button's middle, not its own: with the centre at 100, a corner at 150 moves to
// 100 + 50 * 0.94 = 147. Controls that are not pressed are passed over.
UiRenderer::Corners UiRenderer::PressedCorners(const GameObject& object, Corners corners) {
    for (const Transform* node = &object.transform(); node; node = node->Parent()) {
        const Selectable* control = node->gameObject().GetComponent<Selectable>();
        if (!control || !control->IsPressed() || !control->IsInteractable()) continue;
        const RectTransform* controlRect = node->gameObject().GetComponent<RectTransform>();
        const Vec2 centre = controlRect ? controlRect->LaidOutScreenRect().Center() : Vec2(0.0f);
        for (Vec2& corner : corners) corner = centre + (corner - centre) * kPressedScale;
        // Stopping at the first match keeps nested pressed controls from shrinking the object
        // twice.
        break;
    }
    return corners;
}

void UiRenderer::AddFocusRim(const Selectable& control, const Corners& corners, const Vec2& localSize) {
    const float alpha = control.ShownAlpha();
    if (alpha <= 0.001f) return;
    // The scale comes from the left edge: 54 pixels on screen for a local height of 108 gives 0.5
    // pixels per unit.
    const float pixelsPerUnit = glm::length(corners[3] - corners[0]) / localSize.y;
    // The rim scales with the interface but keeps at least 3 pixels: at 0.5 pixels per unit it is
    // 7, at 0.1 it would be 1.4 and becomes 3.
    const float rim = std::max(3.0f, kFocusRim * pixelsPerUnit);
    const Vec2 across = glm::normalize(corners[1] - corners[0]) * rim;
    const Vec2 up = glm::normalize(corners[3] - corners[0]) * rim;
    const Corners outer = {corners[0] - across - up, corners[1] + across - up, corners[2] + across + up,
                           corners[3] - across + up};
    const Image* face = control.image();
    // Adding the rim's width to the face's radius keeps the outer curve concentric with the face's
    // corner, so the border is equally wide all round. A face radius of 20 units at 0.5 pixels per
    // unit with a rim of 7 gives 17.
    const float radius = (face ? face->cornerRadius * pixelsPerUnit : 0.0f) + rim;
    AddQuad(outer, Vec2(0.0f), Vec2(1.0f), atlas_->WhiteUv(), atlas_->WhiteUv(), kFocusColor.WithAlpha(alpha),
            glm::vec4(kRounded, radius, 1.0f, 0.0f));
}

void UiRenderer::AddImage(const Image& image, const Corners& corners, const Vec2& localSize) {
    const Color color = image.EffectiveColor();
    const float fill = image.FillAmount();
    if (color.a <= 0.001f || fill <= 0.0f) return;
    const float pixelsPerUnit = glm::length(corners[3] - corners[0]) / localSize.y;
    Vec2 to{1.0f};
    float radial = 1.0f;
    // Horizontal and vertical fills cut the quad itself, from the left or from the bottom. A
    // radial fill leaves the quad whole and lets the shader discard by angle, clockwise from the
    // top: 0.25 keeps the upper right quarter.
    if (image.fillMethod == Image::FillMethod::Horizontal) to.x = fill;
    if (image.fillMethod == Image::FillMethod::Vertical) to.y = fill;
    if (image.fillMethod == Image::FillMethod::Radial) radial = fill;
    // The shader measures distances in pixels, so the corner radius is converted from local units
    // here.
    const glm::vec4 shape{static_cast<float>(ShapeOf(image)), image.cornerRadius * pixelsPerUnit, radial,
                          0.0f};
    AddQuad(corners, Vec2(0.0f), to, atlas_->WhiteUv(), atlas_->WhiteUv(), color, shape);
}

void UiRenderer::AddText(const Text& text, const Corners& corners, const Vec2& localSize) {
    const Color color = text.EffectiveColor();
    if (color.a <= 0.001f || text.text.empty()) return;
    // Glyphs are rasterised at the height they show on screen; a squashed width (a card
    // turning) squeezes the laid-out line instead.
    const float pixelsPerUnit = glm::length(corners[3] - corners[0]) / localSize.y;
    // Text that would round to under 2 pixels is dropped: size 12 at 0.1 pixels per unit gives
    // 1.2, which rounds to 1.
    if (std::lround(text.fontSize * pixelsPerUnit) < 2) return;
    const TextLayout::Settings settings = SettingsFor(text, pixelsPerUnit, localSize);
    const int pixelSize = settings.pixelSize;
    // The backing goes in first, then the shadow, then the glyphs, as each must lie over the one
    // before. Its alpha is scaled by the text's so they fade as one.
    if (text.backing.a > 0.0f)
        AddTextBacking(text, corners, settings, text.backing.WithAlpha(text.backing.a * color.a));
    if (text.shadow) {
        // y points up, so the negative part moves the shadow down. At a size of 100 it shifts by 6
        // pixels; at 20 the fraction gives 1.2 and the floor of 2 applies.
        const Vec2 offset = Vec2(1.0f, -1.0f) * std::max(2.0f, static_cast<float>(pixelSize) * kShadowOffset);
        Corners shadowCorners = corners;
        for (Vec2& corner : shadowCorners) corner += offset;
        AddTextGlyphs(text.text, text.bold, shadowCorners, settings,
                      kShadowColor.WithAlpha(color.a * kShadowColor.a));
    }
    AddTextGlyphs(text.text, text.bold, corners, settings, color);
}

// Shared by drawing and by Place, so that a measured text matches the drawn one. The box uses the
// vertical scale for both axes, which keeps line breaks steady while a quad's width is squashed.
// The size is capped at 400 and stored first, because GrownPixelSize starts from it.
TextLayout::Settings UiRenderer::SettingsFor(const Text& text, float pixelsPerUnit, const Vec2& localSize) {
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    TextLayout::Settings settings{localSize * pixelsPerUnit, std::min(pixelSize, 400), text.wordWrap,
                                  text.horizontalAlignment, text.verticalAlignment};
    settings.pixelSize = GrownPixelSize(text, settings, text.app().comfort.TextScale());
    return settings;
}

// Finds a larger size for the user's text scale that still fits the box, never below the text's
// own. `settings` is a copy, so the sizes tried here do not reach the caller.
int UiRenderer::GrownPixelSize(const Text& text, TextLayout::Settings settings, float scale) {
    const int own = settings.pixelSize;
    if (scale <= 1.0f) return own;
    const int faceId = text.bold ? 1 : 0;
    const Vec2 box = settings.boxSize;
    // A pixel's slack: glyph bitmaps are whole pixels.
    auto fits = [&](int pixelSize) {
        settings.pixelSize = pixelSize;
        for (const TextLayout::PlacedGlyph& glyph :
             TextLayout::Place(text.text, faces_[faceId], faceId, *atlas_, settings)) {
            if (glyph.min.x < -1.0f || glyph.min.y < -1.0f || glyph.max.x > box.x + 1.0f ||
                glyph.max.y > box.y + 1.0f)
                return false;
        }
        return true;
    };
    // A text that already spills out of its box at its own size stays as it was designed.
    if (!fits(own)) return own;
    // Starts at the full scale and steps down by about a twenty-fourth, as each try lays out the
    // whole text again. Size 48 at a scale of 1.5 tries 72, then 69, then 67, and so on.
    int grown = std::min(static_cast<int>(std::lround(static_cast<float>(own) * scale)), 400);
    while (grown > own && !fits(grown)) grown -= std::max(1, grown / 24);
    // A step can jump past the own size: from 49 it is 49 / 24 = 2, giving 47 when the own size is
    // 48. This brings it back to 48.
    return std::max(grown, own);
}

// Measures where a text's glyphs land on screen without adding any quads. It uses the laid-out
// corners, so a pressed button's shrinking is not included. With no rect, no text or an empty box
// the result is as default-constructed; with no glyphs only the pixel size is set.
UiRenderer::PlacedText UiRenderer::Place(const Text& text) {
    PlacedText placed;
    const RectTransform* rect = text.gameObject().GetComponent<RectTransform>();
    if (!rect || text.text.empty()) return placed;
    const Vec2 localSize = rect->Size();
    if (localSize.x <= 0.0f || localSize.y <= 0.0f) return placed;
    const Corners corners = rect->LaidOutScreenCorners();
    const float pixelsPerUnit = glm::length(corners[3] - corners[0]) / localSize.y;
    const TextLayout::Settings settings = SettingsFor(text, pixelsPerUnit, localSize);
    placed.pixelSize = settings.pixelSize;
    const int faceId = text.bold ? 1 : 0;
    const std::vector<TextLayout::PlacedGlyph> glyphs =
        TextLayout::Place(text.text, faces_[faceId], faceId, *atlas_, settings);
    if (glyphs.empty()) return placed;
    // The box's glyph space to the screen, for an upright text.
    const Vec2 origin = corners[0];
    // Starting from the first glyph, not from zero, keeps the box's own corner out of the bounds
    // when the text lies away from it.
    placed.min = origin + glyphs.front().min;
    placed.max = origin + glyphs.front().max;
    for (const TextLayout::PlacedGlyph& glyph : glyphs) {
        placed.min = glm::min(placed.min, origin + glyph.min);
        placed.max = glm::max(placed.max, origin + glyph.max);
    }
    return placed;
}

void UiRenderer::AddTextGlyphs(const std::string& text, bool bold, const Corners& corners,
                               const TextLayout::Settings& settings, const Color& color) {
    const int faceId = bold ? 1 : 0;
    const Vec2 box = settings.boxSize;
    for (const TextLayout::PlacedGlyph& glyph :
         TextLayout::Place(text, faces_[faceId], faceId, *atlas_, settings)) {
        // Dividing by the layout box turns glyph pixels into fractions of the quad, which AddQuad
        // spreads over the real corners. In a box 200 wide a glyph from 50 to 60 becomes 0.25 to
        // 0.3; on a card squashed to 100 pixels it covers 25 to 30.
        AddQuad(corners, glyph.min / box, glyph.max / box, glyph.uvMin, glyph.uvMax, color,
                glm::vec4(kGlyph, 0.0f, 1.0f, 0.0f));
    }
}

// Lays the text out again with the same settings to find the bounds of its glyphs, so the plate
// hugs the lines and not the whole text box.
void UiRenderer::AddTextBacking(const Text& text, const Corners& corners,
                                const TextLayout::Settings& settings, const Color& color) {
    const int faceId = text.bold ? 1 : 0;
    const std::vector<TextLayout::PlacedGlyph> glyphs =
        TextLayout::Place(text.text, faces_[faceId], faceId, *atlas_, settings);
    if (glyphs.empty()) return;
    Vec2 low = glyphs.front().min;
    Vec2 high = glyphs.front().max;
    for (const TextLayout::PlacedGlyph& glyph : glyphs) {
        low = glm::min(low, glyph.min);
        high = glm::max(high, glyph.max);
    }
    const Vec2 margin = kBackingMargin * static_cast<float>(settings.pixelSize);
    // These fractions may fall below 0 or above 1, since the margin can reach outside the box. At
    // a size of 40 it adds 24 pixels at each side and 14 above and below.
    const Vec2 from = (low - margin) / settings.boxSize;
    const Vec2 to = (high + margin) / settings.boxSize;
    const Vec2 xAxis = corners[1] - corners[0];
    const Vec2 yAxis = corners[3] - corners[0];
    // The plate gets corners of its own instead of a cut of the text's box, because AddQuad
    // measures a shape over the full corners it is given and the rounding would otherwise sit at
    // the box's edges.
    const Corners plate = {
        corners[0] + xAxis * from.x + yAxis * from.y, corners[0] + xAxis * to.x + yAxis * from.y,
        corners[0] + xAxis * to.x + yAxis * to.y, corners[0] + xAxis * from.x + yAxis * to.y};
    // On a low plate this radius can exceed half the height; the shader limits it to half the
    // shorter side, which gives round ends.
    AddQuad(plate, Vec2(0.0f), Vec2(1.0f), atlas_->WhiteUv(), atlas_->WhiteUv(), color,
            glm::vec4(kRounded, static_cast<float>(settings.pixelSize) * 0.6f, 1.0f, 0.0f));
}

// `from` and `to` choose the part of the corners' area to draw, while the texture range is
// stretched over just that part. The half size stays that of the whole area, so a partly filled
// bar is cut off and its shape is not squeezed.
void UiRenderer::AddQuad(const Corners& corners, Vec2 from, Vec2 to, Vec2 uvMin, Vec2 uvMax,
                         const Color& color, const glm::vec4& shape) {
    const Vec2 xAxis = corners[1] - corners[0];
    const Vec2 yAxis = corners[3] - corners[0];
    const Vec2 halfSize{glm::length(xAxis) * 0.5f, glm::length(yAxis) * 0.5f};
    auto vertex = [&](float u, float v) {
        const float fu = Mix(from.x, to.x, u);
        const float fv = Mix(from.y, to.y, v);
        // For an area 200 wide filled to 0.25, the right-hand vertices lie 50 pixels in and get a
        // local x of (0.25 - 0.5) * 100 * 2 = -50, measured from the centre of the whole shape.
        return Vertex{corners[0] + xAxis * fu + yAxis * fv,
                      {uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v},
                      {(fu - 0.5f) * halfSize.x * 2.0f, (fv - 0.5f) * halfSize.y * 2.0f},
                      halfSize,
                      color,
                      shape};
    };
    const Vertex a = vertex(0, 0), b = vertex(1, 0), c = vertex(1, 1), d = vertex(0, 1);
    const size_t shader = ShaderFor(shape);
    // A run only grows while the shader stays the same; going back to an earlier shader opens a
    // new one, since merging them would change what covers what. The start is read before the six
    // vertices are pushed. Two boxes and then a glyph give runs of 12 and 6 vertices, starting at
    // 0 and 12.
    if (runs_.empty() || runs_.back().shader != shader) runs_.push_back({shader, vertices_.size(), 0});
    runs_.back().count += 6;
    for (const Vertex& v : {a, b, c, a, c, d}) vertices_.push_back(v);
}

// Takes screen pixels directly, with `min` at the bottom left, and so bypasses the canvas layout
// and its scale.
void UiRenderer::AddScreenBox(const Vec2& min, const Vec2& max, const Color& color, float radius) {
    const Corners corners = {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
    AddQuad(corners, Vec2(0.0f), Vec2(1.0f), atlas_->WhiteUv(), atlas_->WhiteUv(), color,
            glm::vec4(kRounded, radius, 1.0f, 0.0f));
}

// The layout box reaches from `topLeft` to the right and bottom edges of the screen; its height is
// `topLeft.y` because y counts from the bottom. Box and corners have the same size, so glyphs keep
// their pixel size. The comfort text scale is not applied.
void UiRenderer::AddScreenText(const std::string& text, const Vec2& topLeft, int pixelSize,
                               const Color& color) {
    const Vec2 box{screen_.x - topLeft.x, topLeft.y};
    const Corners corners = {Vec2(topLeft.x, 0.0f), Vec2(screen_.x, 0.0f), Vec2(screen_.x, topLeft.y),
                             topLeft};
    const TextLayout::Settings settings{box, pixelSize, false, HorizontalAlignment::Left,
                                        VerticalAlignment::Top};
    AddTextGlyphs(text, false, corners, settings, color);
}

void UiRenderer::Finish(RenderStats& stats) {
    if (vertices_.empty()) return;
    // Every quad has the same depth, so drawing order alone has to decide what is in front. The
    // depth test is left off afterwards, while blending is switched off again.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that the target's coverage adds up properly: a quad at 0.5
    // over an opaque pixel gives 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5
    // = 0.75, and the target would turn partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    atlas_->Bind();
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    // Uniform values belong to a program, so each variant needs its own copy. The atlas is set to
    // 0 to match the texture unit made active above.
    for (const GlProgram& program : programs_) {
        program.Use();
        program.Set("uScreen", screen_);
        program.Set("uAtlas", 0);
    }
    // In the order they were added, each run through its own shader.
    for (const Run& run : runs_) {
        programs_[run.shader].Use();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++stats.drawCalls;
    }
    stats.trianglesDrawn += static_cast<long long>(vertices_.size() / 3);
    glDisable(GL_BLEND);
}
