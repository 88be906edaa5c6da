/*
 * Turns UTF-8 text into textured rectangles inside a box. Place decodes the text, finds a glyph
 * and a kerned advance for each character, has BreakLines split them into lines, then walks the
 * lines from the top down with a pen. The arrays passed between the two run parallel to the
 * decoded characters, and a Line holds positions in those arrays, not glyph numbers of the font.
 */
#include "gl/TextLayout.h"

#include <cmath>

#include "gl/FontFace.h"
#include "gl/GlyphAtlas.h"
#include "gl/Utf8.h"

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<int>& glyphs,
                                                     const std::vector<float>& advances,
                                                     const std::vector<bool>& isSpace,
                                                     const std::vector<bool>& isBreak, float maxWidth) {
    // Starting with one line means an empty text still yields one empty line.
    std::vector<Line> lines(1);
    // Where the current line may be cut: just after its last space.
    size_t lastSpace = 0;
    bool haveSpace = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (isBreak[i]) {
            lines.emplace_back();
            haveSpace = false;
            continue;
        }
        Line& line = lines.back();
        line.glyphs.push_back(static_cast<int>(i));
        line.width += advances[i];
        if (isSpace[i]) {
            lastSpace = line.glyphs.size();
            // A space does not cause a wrap itself, even past the width; the next visible glyph
            // does.
            haveSpace = true;
        } else if (line.width > maxWidth && haveSpace && lastSpace < line.glyphs.size()) {
            Line next;
            // Moves the unfinished word to a new line. With advances of 10 and a width of 50, "ab
            // cdef" overflows at "e": "ab " stays with width 30, and "cde" starts the next line,
            // also 30 wide.
            next.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace),
                               line.glyphs.end());
            line.glyphs.resize(lastSpace);
            for (int g : next.glyphs) next.width += advances[static_cast<size_t>(g)];
            line.width -= next.width;
            // Adding a line may move the others in memory, so `line` must not be used after this.
            lines.push_back(std::move(next));
            // The new line has no space to cut at yet, so a single word wider than the box runs
            // over its edge.
            haveSpace = false;
        }
    }
    // Trailing spaces take no room when the line is aligned.
    for (Line& line : lines) {
        // A line of nothing but spaces ends up empty but still counts towards the height.
        while (!line.glyphs.empty() && isSpace[static_cast<size_t>(line.glyphs.back())]) {
            line.width -= advances[static_cast<size_t>(line.glyphs.back())];
            line.glyphs.pop_back();
        }
    }
    return lines;
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(std::string_view utf8, const FontFace& face,
                                                       int faceId, GlyphAtlas& atlas,
                                                       const Settings& settings) {
    std::vector<PlacedGlyph> placed;
    const std::vector<char32_t> points = Utf8::Decode(utf8);
    const float scale = face.ScaleForPixelHeight(static_cast<float>(settings.pixelSize));
    // Stands in for characters the font lacks: the replacement character, or "?" if that is
    // lacking as well.
    const int missing =
        face.GlyphIndex(Utf8::kReplacement) ? face.GlyphIndex(Utf8::kReplacement) : face.GlyphIndex('?');
    std::vector<int> glyphs(points.size());
    std::vector<float> advances(points.size());
    std::vector<bool> isSpace(points.size()), isBreak(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        isBreak[i] = points[i] == U'\n';
        isSpace[i] = points[i] == U' ' || points[i] == U'\t';
        // A tab is drawn and measured as one space.
        const int index = face.GlyphIndex(points[i] == U'\t' ? U' ' : points[i]);
        glyphs[i] = index ? index : missing;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (isBreak[i]) continue;
        const GlyphAtlas::Glyph* glyph = atlas.Find(face, faceId, glyphs[i], settings.pixelSize);
        advances[i] = glyph ? glyph->advance : 0.0f;
        // Kerning goes into the advance, so wrapping and alignment count it; none applies across a
        // line break.
        if (i + 1 < points.size() && !isBreak[i + 1]) {
            advances[i] += static_cast<float>(face.KernAdvance(glyphs[i], glyphs[i + 1])) * scale;
        }
    }
    // Without wrapping, an infinite width leaves the newlines as the only breaks.
    const float maxWidth = settings.wordWrap && settings.boxSize.x > 0.0f ? settings.boxSize.x : INFINITY;
    const std::vector<Line> lines = BreakLines(glyphs, advances, isSpace, isBreak, maxWidth);

    const float ascent = static_cast<float>(face.Ascent()) * scale;
    const float lineHeight = static_cast<float>(face.Ascent() - face.Descent() + face.LineGap()) * scale;
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float top = settings.boxSize.y;
    // For a box 100 high and a text of 40, the top is 70, which leaves 30 above and below.
    if (settings.vertical == VerticalAlignment::Middle) top = (settings.boxSize.y + textHeight) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) top = textHeight;
    float baseline = std::round(top - ascent);
    for (const Line& line : lines) {
        float pen = 0.0f;
        // With a box width of zero, centred text lies evenly around x = 0.
        if (settings.horizontal == HorizontalAlignment::Center)
            pen = (settings.boxSize.x - line.width) * 0.5f;
        if (settings.horizontal == HorizontalAlignment::Right) pen = settings.boxSize.x - line.width;
        pen = std::round(pen);
        for (int g : line.glyphs) {
            const size_t i = static_cast<size_t>(g);
            const GlyphAtlas::Glyph* glyph = atlas.Find(face, faceId, glyphs[i], settings.pixelSize);
            if (glyph && glyph->visible) {
                // The pen keeps its fraction and only the drawn position is rounded, so errors do
                // not add up: advances of 7.4 give 0, 7 and 15.
                const Vec2 origin{std::round(pen) + glyph->offset.x, baseline + glyph->offset.y};
                placed.push_back({origin, origin + glyph->size, glyph->uvMin, glyph->uvMax});
            }
            pen += advances[i];
        }
        // A whole step keeps every baseline on a whole pixel.
        baseline -= std::round(lineHeight);
    }
    return placed;
}
