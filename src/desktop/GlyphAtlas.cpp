/*
 * Rasterises glyphs on demand into one single-channel texture and remembers where each one went.
 * Find looks a glyph up or packs and draws it into the pixel copy in memory, and Bind sends that
 * copy to the GPU if it changed. When no room is left, new glyphs are refused until BeginFrame
 * empties the atlas. A GL context must be current for construction, Bind and destruction.
 */
#include "desktop/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "desktop/FontFace.h"

namespace {

constexpr int kPadding = 1;
constexpr int kWhiteCorner = 4;

// Packs the face into the bits from 48 up, the pixel size into bits 32 to 47 and the glyph into
// the low 32. Sizes must stay below 65536, or they would spill into the face's bits and two glyphs
// could share a key.
uint64_t KeyOf(int faceId, int glyphIndex, int pixelSize) {
    return (static_cast<uint64_t>(faceId) << 48) | (static_cast<uint64_t>(pixelSize) << 32) |
           static_cast<uint32_t>(glyphIndex);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

// Forgets every glyph, so pointers and texture coordinates obtained from Find before this no
// longer hold.
void GlyphAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), uint8_t{0});
    for (int y = 0; y < kWhiteCorner; ++y) {
        std::fill_n(pixels_.begin() + y * kSize, kWhiteCorner, uint8_t{255});
    }
    glyphs_.clear();
    shelfX_ = kWhiteCorner + kPadding;
    shelfY_ = 0;
    shelfHeight_ = kWhiteCorner;
    dirty_ = true;
    full_ = false;
}

// The middle of the white block, at texel 2 of 4, so linear filtering blends white texels only.
Vec2 GlyphAtlas::WhiteUv() const {
    const float centre = static_cast<float>(kWhiteCorner) * 0.5f / static_cast<float>(kSize);
    return {centre, centre};
}

// The clearing waits for the start of a frame so that coordinates already handed out during the
// previous one stay valid until then.
void GlyphAtlas::BeginFrame() {
    if (full_) Clear();
}

// Fills shelves from left to right and opens a new one below when the row is full. A shelf is as
// tall as its tallest glyph: after one at y 0 with height 20, the next starts at y 21, the extra
// pixel keeping neighbours from bleeding into each other under linear filtering.
bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const FontFace& face, int faceId, int glyphIndex, int pixelSize) {
    const uint64_t key = KeyOf(faceId, glyphIndex, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    if (full_) return nullptr;
    const float scale = face.ScaleForPixelHeight(static_cast<float>(pixelSize));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face.Info(), glyphIndex, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.Info(), glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A glyph without pixels, such as a space, takes no room but is still stored for its advance.
    if (width > 0 && height > 0) {
        int x = 0, y = 0;
        if (!Pack(width, height, x, y)) {
            full_ = true;
            return nullptr;
        }
        stbtt_MakeGlyphBitmap(&face.Info(), pixels_.data() + y * kSize + x, width, height, kSize, scale,
                              scale, glyphIndex);
        const float texel = 1.0f / static_cast<float>(kSize);
        // Bitmap rows run top-down: the first row is the glyph's top.
        glyph.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y + height)) * texel;
        glyph.uvMax = Vec2(static_cast<float>(x + width), static_cast<float>(y)) * texel;
        glyph.size = Vec2(static_cast<float>(width), static_cast<float>(height));
        // stb_truetype's y axis points down, so the sign turns here: a box from y0 -10 to y1 2
        // gives -2, a bottom edge two pixels below the baseline.
        glyph.offset = Vec2(static_cast<float>(x0), static_cast<float>(-y1));
        glyph.visible = true;
        dirty_ = true;
    }
    return &(glyphs_[key] = glyph);
}

// Call it after the Find calls whose glyphs are to be drawn, since those only change the copy in
// memory.
void GlyphAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (!dirty_) return;
    // Rows are one byte per pixel and tightly packed; GL's default alignment of 4 would expect
    // padding for some widths.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    dirty_ = false;
}
