#pragma once

#include <string_view>
#include <vector>

#include "core/Types.h"
#include "platform/ui/UiAlignment.h"

class FontFace;
class GlyphAtlas;

// Places the glyphs of a text in a box, in pixels with the origin at the box's bottom-left
// and y up: line breaks at "\n", word wrapping to the box's width, alignment, kerning.
class TextLayout {
public:
    struct Settings {
        Vec2 boxSize{0.0f};
        int pixelSize = 16;
        bool wordWrap = true;
        HorizontalAlignment horizontal = HorizontalAlignment::Center;
        VerticalAlignment vertical = VerticalAlignment::Middle;
    };
    struct PlacedGlyph {
        Vec2 min;
        Vec2 max;
        Vec2 uvMin;
        Vec2 uvMax;
    };

    static std::vector<PlacedGlyph> Place(std::string_view utf8, const FontFace& face, int faceId,
                                          GlyphAtlas& atlas, const Settings& settings);

private:
    struct Line {
        std::vector<int> glyphs;
        float width = 0.0f;
    };

    static std::vector<Line> BreakLines(const std::vector<int>& glyphs, const std::vector<float>& advances,
                                        const std::vector<bool>& isSpace, const std::vector<bool>& isBreak,
                                        float maxWidth);
};
