#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Types.h"
#include "gl/GlApi.h"

class FontFace;

// Glyphs rasterised at the exact pixel size they are drawn at, packed into one texture that
// also holds a white corner for untextured shapes. When it fills up it starts afresh.
class GlyphAtlas {
public:
    struct Glyph {
        Vec2 uvMin{0.0f};
        Vec2 uvMax{0.0f};
        Vec2 size{0.0f};
        // From the pen position on the baseline to the bitmap's bottom-left corner, y up.
        Vec2 offset{0.0f};
        float advance = 0.0f;
        bool visible = false;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the atlas had no room left this frame; it makes room at the next BeginFrame.
    const Glyph* Find(const FontFace& face, int faceId, int glyphIndex, int pixelSize);
    void BeginFrame();
    // Sends new glyphs to the texture and binds it.
    void Bind();
    Vec2 WhiteUv() const;

    static constexpr int kSize = 1024;

private:
    bool Pack(int width, int height, int& x, int& y);
    void Clear();

    GLuint texture_ = 0;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool dirty_ = true;
    bool full_ = false;
};
