/*
 * Reads a TrueType file into memory and answers scale, glyph and kerning queries from it through
 * stb_truetype, with a fallback font when the wanted one fails to load.
 */
#include "desktop/FontFace.h"

#include <cstdlib>
#include <filesystem>

#include "platform/system/InputFile.h"

bool FontFace::Load(const std::string& path, std::string& error) {
    loaded_ = false;
    std::string bytes;
    if (!InputFile::Read(path, bytes, error)) return false;
    // stb_truetype keeps a pointer into these bytes rather than a copy, so data_ must stay
    // unchanged for as long as info_ is used.
    data_.assign(bytes.begin(), bytes.end());
    const int offset = data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info_, data_.data(), offset)) {
        error = "'" + path + "' is not a TrueType font";
        data_.clear();
        return false;
    }
    stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
    loaded_ = true;
    return true;
}

std::string FontFace::LoadOrFallBack(const std::string& requested, const std::string& fallback,
                                     std::string& notice, std::string& error) {
    const std::string wanted = RegularPath(requested);
    std::string wantedError;
    if (Load(wanted, wantedError)) return wanted;
    // An equal path would only fail again, so it is not retried and the message below then holds
    // the first error alone; otherwise it joins both.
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
    return stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoint));
}

// The result is in unscaled font units; multiply by ScaleForPixelHeight to get pixels.
int FontFace::KernAdvance(int glyph, int nextGlyph) const {
    return stbtt_GetGlyphKernAdvance(&info_, glyph, nextGlyph);
}

std::string FontFace::RegularPath(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* fromEnvironment = std::getenv("FOGSTEP_FONT"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return kDefaultPath;
}

std::string FontFace::BoldPathBeside(const std::string& regularPath) {
    const std::filesystem::path regular(regularPath);
    // Sans.ttf, for instance, looks for Sans-Bold.ttf in the same folder; the extension match is
    // case-sensitive, and without such a file the regular path is returned.
    if (regular.extension() != ".ttf") return regularPath;
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold.ttf");
    return std::filesystem::exists(bold) ? bold.string() : regularPath;
}
