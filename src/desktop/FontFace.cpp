#include "desktop/FontFace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

bool FontFace::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the font " + path + " cannot be read";
        return false;
    }
    data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (data_.empty() || offset < 0 || !stbtt_InitFont(&info_, data_.data(), offset)) {
        error = path + " is not a TrueType font";
        data_.clear();
        return false;
    }
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
    loaded_ = true;
    return true;
}

float FontFace::ScaleForPixelHeight(float pixels) const {
    return stbtt_ScaleForPixelHeight(&info_, pixels);
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
}

int FontFace::KernAdvance(int glyph, int nextGlyph) const {
    return stbtt_GetGlyphKernAdvance(&info_, glyph, nextGlyph);
}

std::string FontFace::RegularPath(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* fromEnvironment = std::getenv("FOGSTEP_FONT"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string FontFace::BoldPathBeside(const std::string& regularPath) {
    const std::filesystem::path regular(regularPath);
    if (regular.extension() != ".ttf") return regularPath;
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold.ttf");
    return std::filesystem::exists(bold) ? bold.string() : regularPath;
}
