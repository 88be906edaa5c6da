/*
 * Rasterises glyphs on demand into a CPU copy of the atlas, remembers where each one went, and
 * uploads the copy when it has changed. In a frame, BeginFrame comes first, then the Find calls,
 * then Bind, which makes the glyphs found so far visible to the GPU. A full atlas is emptied only
 * in BeginFrame, so the pointers and texture coordinates handed out during a frame stay valid
 * until the next.
 */
#include "gl/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "gl/FontFace.h"

namespace {

constexpr int kPadding = 1;
constexpr int kWhiteCorner = 4;

// Face from bit 48, pixel size in bits 32 to 47, glyph in the low 32: face 1, size 16, glyph 65
// gives 0x0001001000000041. A pixel size of 65536 or more would run into the face's bits.
uint64_t KeyOf(int faceId, int glyphIndex, int pixelSize) {
    return (static_cast<uint64_t>(faceId) << 48) | (static_cast<uint64_t>(pixelSize) << 32) |
           static_cast<uint32_t>(glyphIndex);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kSize) * kSize, 0) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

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

Vec2 GlyphAtlas::WhiteUv() const {
    // The middle of the white block, 2 / 1024, so that linear filtering blends white texels only.
    const float centre = static_cast<float>(kWhiteCorner) * 0.5f / static_cast<float>(kSize);
    return {centre, centre};
}

void GlyphAtlas::BeginFrame() {
    if (full_) Clear();
}

bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    // Glyphs stand side by side on shelves. A 10 by 12 glyph placed right after the white corner
    // lands at (5, 0) and moves shelfX_ to 16; the next shelf then starts at y = 12 + 1 = 13. The
    // spare pixel keeps filtering from picking up a neighbour.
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
    // Glyphs already packed are still found in a full atlas; only new ones are turned away.
    if (full_) return nullptr;
    const float scale = face.ScaleForPixelHeight(static_cast<float>(pixelSize));
    const FontFace::Bitmap bitmap = face.Render(glyphIndex, scale, kSize - kPadding);
    Glyph glyph;
    glyph.advance = static_cast<float>(face.Advance(glyphIndex)) * scale;
    // A glyph without pixels, such as a space, takes no room but is still remembered for its
    // advance.
    if (!bitmap.pixels.empty()) {
        int x = 0, y = 0;
        if (!Pack(bitmap.width, bitmap.height, x, y)) {
            full_ = true;
            return nullptr;
        }
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                        pixels_.begin() + (y + row) * kSize + x);
        }
        const float texel = 1.0f / static_cast<float>(kSize);
        // Bitmap rows run top-down: the first row is the glyph's top.
        glyph.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y + bitmap.height)) * texel;
        glyph.uvMax = Vec2(static_cast<float>(x + bitmap.width), static_cast<float>(y)) * texel;
        glyph.size = Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
        // Turns the y-down top into a y-up bottom edge: top -10 with height 12 gives -2, two
        // pixels under the baseline.
        glyph.offset =
            Vec2(static_cast<float>(bitmap.left), static_cast<float>(-(bitmap.top + bitmap.height)));
        glyph.visible = true;
        dirty_ = true;
    }
    return &(glyphs_[key] = glyph);
}

void GlyphAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (!dirty_) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    dirty_ = false;
}
