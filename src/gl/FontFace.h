#pragma once

#include <stb_truetype.h>

#include <string>
#include <vector>

// One TrueType font file in memory, checked (TrueTypeCheck) before the rasterizer reads it, so a
// damaged or hostile file is refused instead of read out of bounds.
class FontFace {
public:
    // A glyph's coverage at one scale, one byte a pixel, rows top-down; left and top place its
    // top-left corner from the pen on the baseline, with y growing down as the rows do.
    struct Bitmap {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;
    };

    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // False, with the reason in `error`, when the file is missing, not a regular file or not a font.
    bool Load(const std::string& path, std::string& error);
    // Loads the font asked for (see RegularPath), else `fallback`, and returns the path that
    // loaded; `notice` then says why the one asked for was passed over. Empty, with the reason in
    // `error`, when no font loads at all.
    std::string LoadOrFallBack(const std::string& requested, const std::string& fallback, std::string& notice,
                               std::string& error);
    bool Loaded() const { return loaded_; }

    float ScaleForPixelHeight(float pixels) const;
    // Line metrics in font units.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineGap() const { return lineGap_; }
    int GlyphCount() const { return glyphCount_; }
    // 0, the font's missing glyph, for a character it lacks or maps past its glyphs.
    int GlyphIndex(char32_t codepoint) const;
    int KernAdvance(int glyph, int nextGlyph) const;
    // In font units.
    int Advance(int glyph) const;
    // Empty when the glyph draws nothing, or would be wider or taller than `largestSide` pixels.
    Bitmap Render(int glyph, float scale, int largestSide) const;

    // Where the game looks for its UI font: --font, then $FOGSTEP_FONT, then DejaVu Sans.
    static std::string RegularPath(const std::string& requested);
    // The bold face beside a regular one ("X.ttf" -> "X-Bold.ttf"), or the regular one itself.
    static std::string BoldPathBeside(const std::string& regularPath);

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    int glyphCount_ = 0;
    bool loaded_ = false;
};
