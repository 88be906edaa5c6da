/*
 * Wraps stb_truetype around one font file held in memory. Load reads, checks and parses the bytes,
 * and the metric, kerning and rendering calls then work from the parsed info, so they need a
 * successful Load first. Path choice is separate: RegularPath picks the file, LoadOrFallBack tries
 * it and then a substitute, and BoldPathBeside derives the bold sibling.
 */
#include "gl/FontFace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "gl/TrueTypeCheck.h"
#include "platform/system/InputFile.h"

bool FontFace::Load(const std::string& path, std::string& error) {
    // Cleared first, so a failed reload does not leave the object reporting the previous font as
    // loaded.
    loaded_ = false;
    std::string bytes;
    if (!InputFile::Read(path, bytes, error)) return false;
    data_.assign(bytes.begin(), bytes.end());
    size_t fontStart = 0;
    std::string problem = TrueTypeCheck::Check(data_, fontStart);
    // stb_truetype keeps a pointer into data_ and makes no copy, so these bytes must stay in place
    // while the font is in use.
    if (problem.empty() && !stbtt_InitFont(&info_, data_.data(), static_cast<int>(fontStart)))
        problem = "its tables are not ones the game can read";
    if (!problem.empty()) {
        error = "'" + path + "' is not a TrueType font (" + problem + ")";
        data_.clear();
        return false;
    }
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
    glyphCount_ = info_.numGlyphs;
    loaded_ = true;
    return true;
}

std::string FontFace::LoadOrFallBack(const std::string& requested, const std::string& fallback,
                                     std::string& notice, std::string& error) {
    const std::string wanted = RegularPath(requested);
    std::string wantedError;
    if (Load(wanted, wantedError)) return wanted;
    // When the fallback is the path that has just failed, it is not tried again, and the final
    // error gives that one reason instead of two.
    if (fallback != wanted && Load(fallback, error)) {
        notice = "the UI font " + wantedError + "; using " + fallback + " instead";
        return fallback;
    }
    error = "no UI font could be loaded (" + (fallback == wanted ? wantedError : wantedError + "; " + error) +
            "); give one with --font PATH or FOGSTEP_FONT";
    return {};
}

float FontFace::ScaleForPixelHeight(float pixels) const {
    return stbtt_ScaleForPixelHeight(&info_, pixels);
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
    // The upper bound matters because a character map can name a glyph number beyond the font's
    // glyph count.
    return glyph > 0 && glyph < glyphCount_ ? glyph : 0;
}

int FontFace::Advance(int glyph) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
    return advance;
}

// Renders in two steps: measure the outline in font units, then rasterize it into a tightly packed
// bitmap of that size.
FontFace::Bitmap FontFace::Render(int glyph, float scale, int largestSide) const {
    Bitmap bitmap;
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetGlyphShape(&info_, glyph, &vertices);
    // The box is the outline's own, not the one the glyph's header claims, so the rasterizer
    // never meets a point outside the bitmap it fills.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    const auto include = [&](int x, int y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    for (int i = 0; i < count; ++i) {
        include(vertices[i].x, vertices[i].y);
        // A curve stays within the hull of its end and control points, so including the control
        // points guarantees the box encloses it.
        if (vertices[i].type == STBTT_vcurve || vertices[i].type == STBTT_vcubic)
            include(vertices[i].cx, vertices[i].cy);
        if (vertices[i].type == STBTT_vcubic) include(vertices[i].cx1, vertices[i].cy1);
    }
    // Without vertices the limits still hold their INT_MAX and INT_MIN starting values, and
    // negating INT_MIN would overflow.
    if (count > 0) {
        // Rounds outwards so partly covered pixels are kept. At scale 0.25, x from 3 to 21 gives
        // left 0 and width 6; y from -2 to 30 gives top -8 and height 9, since y is flipped to
        // grow downwards.
        bitmap.left = static_cast<int>(std::floor(static_cast<float>(minX) * scale));
        bitmap.top = static_cast<int>(std::floor(static_cast<float>(-maxY) * scale));
        bitmap.width = static_cast<int>(std::ceil(static_cast<float>(maxX) * scale)) - bitmap.left;
        bitmap.height = static_cast<int>(std::ceil(static_cast<float>(-minY) * scale)) - bitmap.top;
    }
    const bool fits =
        bitmap.width > 0 && bitmap.height > 0 && bitmap.width <= largestSide && bitmap.height <= largestSide;
    if (fits) {
        bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
        stbtt__bitmap target{bitmap.width, bitmap.height, bitmap.width, bitmap.pixels.data()};
        // Passing left and top as offsets moves the outline to the bitmap's corner, and the 1
        // flips the font's upward y to match top-down rows.
        stbtt_Rasterize(&target, 0.35f, vertices, count, scale, scale, 0.0f, 0.0f, bitmap.left, bitmap.top, 1,
                        nullptr);
    } else {
        bitmap = {};
    }
    stbtt_FreeShape(&info_, vertices);
    return bitmap;
}

int FontFace::KernAdvance(int glyph, int nextGlyph) const {
    return stbtt_GetGlyphKernAdvance(&info_, glyph, nextGlyph);
}

std::string FontFace::RegularPath(const std::string& requested) {
    if (!requested.empty()) return requested;
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("FOGSTEP_FONT"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return kDefaultPath;
}

std::string FontFace::BoldPathBeside(const std::string& regularPath) {
    const std::filesystem::path regular(regularPath);
    // The match is case-sensitive, so a name ending in ".TTF" keeps the regular face.
    if (regular.extension() != ".ttf") return regularPath;
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold.ttf");
    return std::filesystem::exists(bold) ? bold.string() : regularPath;
}
