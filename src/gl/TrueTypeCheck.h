#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The font rasterizer reads a font's tables wherever the file says they are, without a bound
// check. A font from the command line or the system is outside input, so before the rasterizer
// sees it, this walks every byte range it will read: the table directory; head, hhea, maxp and
// hmtx; every entry of loca and every glyph in glyf (points, flags, compound parts, no glyph
// holding itself); the character map it picks; and the pair kerning of GPOS, else kern.
class TrueTypeCheck {
public:
    // Empty when the rasterizer can read the font; else why not, in a few words. `fontStart` is
    // where the font begins in the file (past a collection's header).
    static std::string Check(const std::vector<unsigned char>& data, size_t& fontStart);

    // Compound glyphs nest a few deep in real fonts; the rasterizer recurses once per level.
    static constexpr int kMostNesting = 8;
    // The most outline points one glyph may gather through its parts.
    static constexpr size_t kMostPoints = 1u << 20;
};
