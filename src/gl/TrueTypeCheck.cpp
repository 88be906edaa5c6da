/*
 * Decides whether a font file can be handed to the rasterizer, by checking that the offsets,
 * counts and lengths it would follow stay inside their tables. A Checker runs its steps in a fixed
 * order, each relying on what earlier ones stored: the font's start, the table spans, then the
 * glyph count and loca format. A step returns an empty string when content, or a phrase naming the
 * problem, and the first problem ends the run. Reads go through FontBytes, which does no checking,
 * so a Span::Holds test has to come before them.
 */
#include "gl/TrueTypeCheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Packs four letters with the first in the highest byte, to match a big-endian read: "cmap" is
// 0x636D6170. The array size of five admits four letters and the terminator. The unsigned casts
// keep a high byte from spreading its sign.
constexpr uint32_t Tag(const char (&name)[5]) {
    return static_cast<uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(name[3]));
}

// Glyph flags of simple and compound glyphs, as the outline format defines them.
constexpr uint8_t kOnCurve = 0x01;
constexpr uint8_t kShortX = 0x02;
constexpr uint8_t kShortY = 0x04;
constexpr uint8_t kRepeat = 0x08;
constexpr uint8_t kSameX = 0x10;
constexpr uint8_t kSameY = 0x20;
// From here on the flags belong to the parts of compound glyphs and are read from 16-bit words, so
// sharing a value with a flag above, as kOneScale does with kRepeat, is no clash.
constexpr uint16_t kWordArguments = 0x0001;
constexpr uint16_t kArgumentsAreOffsets = 0x0002;
constexpr uint16_t kOneScale = 0x0008;
constexpr uint16_t kMoreParts = 0x0020;
constexpr uint16_t kTwoScales = 0x0040;
constexpr uint16_t kTwoByTwo = 0x0080;

// A byte range of the file: a table, a subtable, a glyph. Offsets given to it are its own.
struct Span {
    // An offset of zero stands for a table the font does not have.
    size_t offset = 0;
    size_t length = 0;
    // Compares with what is left rather than adding the two numbers, since a sum of large values
    // could wrap round. In a span of 10, two bytes at 8 fit, three do not, and zero bytes at 10
    // do.
    bool Holds(size_t at, size_t bytes) const { return at <= length && bytes <= length - at; }
    // The part from `at` to the end, for a subtable that does not say its own length.
    Span From(size_t at) const { return {offset + at, length - at}; }
};

// Reads the file's big-endian numbers byte by byte, whatever the machine's own order or alignment.
class FontBytes {
public:
    explicit FontBytes(const std::vector<unsigned char>& data) : data_(data) {}
    Span Whole() const { return {0, data_.size()}; }
    // Reads within a span that has already been checked to hold them.
    uint8_t U8(const Span& span, size_t at) const { return data_[span.offset + at]; }
    uint16_t U16(const Span& span, size_t at) const {
        return static_cast<uint16_t>(U8(span, at) << 8 | U8(span, at + 1));
    }
    // The same two bytes as a signed number: 0xFFFF reads as -1.
    int16_t S16(const Span& span, size_t at) const { return static_cast<int16_t>(U16(span, at)); }
    uint32_t U32(const Span& span, size_t at) const {
        return static_cast<uint32_t>(U16(span, at)) << 16 | U16(span, at + 2);
    }

private:
    // A reference, so the file's bytes must outlive the reader.
    const std::vector<unsigned char>& data_;
};

// What the glyph checks learn about one glyph. The first pass fills in `points` for simple glyphs
// and `parts` for compound ones; CheckParts then adds the parts' totals.
struct Glyph {
    // Visiting marks the glyphs on the path now being walked; meeting one again means a cycle.
    enum class State { Unvisited, Visiting, Done };
    State state = State::Unvisited;
    size_t points = 0;
    // How many levels of parts lie beneath it.
    int height = 0;
    std::vector<uint16_t> parts;
};

class Checker {
public:
    explicit Checker(const std::vector<unsigned char>& data) : bytes_(data) {}

    std::string Run(size_t& fontStart) {
        // The order matters: each step uses spans or counts that the ones before it have stored
        // and checked.
        for (const auto& step :
             {&Checker::ReadHeader, &Checker::ReadDirectory, &Checker::CheckMetrics, &Checker::CheckGlyphs,
              &Checker::CheckCharacterMap, &Checker::CheckKerning}) {
            if (std::string problem = (this->*step)(); !problem.empty()) return problem;
        }
        // Written only when every step has passed, so the caller's value is untouched after a
        // problem.
        fontStart = fontStart_;
        return {};
    }

private:
    std::string ReadHeader() {
        const Span file = bytes_.Whole();
        // Twelve bytes are the fixed header before the table directory, and also reach the
        // collection's font count at byte 8.
        if (!file.Holds(0, 12)) return "it is too short to be one";
        if (bytes_.U32(file, 0) == Tag("ttcf")) {
            if (!file.Holds(0, 16)) return "its collection header is cut short";
            if (bytes_.U32(file, 8) == 0) return "its collection holds no font";
            // A collection lists its fonts' offsets from byte 12, and the first is taken. A plain
            // font leaves fontStart_ at 0, so the test below serves both.
            fontStart_ = bytes_.U32(file, 12);
        }
        if (!file.Holds(fontStart_, 12)) return "its first font starts past the end of the file";
        const uint32_t version = bytes_.U32(file, fontStart_);
        if (version == Tag("OTTO")) return "its outlines are PostScript ones, which the game does not draw";
        if (version != 0x00010000u && version != Tag("true")) return "it does not start like one";
        return {};
    }

    // The first entry of each name counts, as the rasterizer takes the first.
    std::string ReadDirectory() {
        const Span file = bytes_.Whole();
        const size_t count = bytes_.U16(file, fontStart_ + 4);
        // Each directory entry takes 16 bytes, so a font of 12 tables needs 12 + 192 = 204 bytes
        // from its start.
        if (!file.Holds(fontStart_ + 12, 16 * count))
            return "its table directory runs past the end of the file";
        const std::pair<uint32_t, Span*> wanted[] = {
            {Tag("cmap"), &cmap_}, {Tag("head"), &head_}, {Tag("hhea"), &hhea_},
            {Tag("hmtx"), &hmtx_}, {Tag("maxp"), &maxp_}, {Tag("loca"), &loca_},
            {Tag("glyf"), &glyf_}, {Tag("kern"), &kern_}, {Tag("GPOS"), &gpos_}};
        // An entry holds the name, a checksum, then offset and length. The offset counts from the
        // start of the file even inside a collection, so it is tested against the whole file and
        // not against fontStart_.
        for (const auto& [tag, span] : wanted) {
            for (size_t i = 0; i < count; ++i) {
                const size_t entry = fontStart_ + 12 + 16 * i;
                if (bytes_.U32(file, entry) != tag) continue;
                *span = {bytes_.U32(file, entry + 8), bytes_.U32(file, entry + 12)};
                // The rasterizer takes a table at offset 0 for one that is missing.
                if (span->offset != 0 && !file.Holds(span->offset, span->length))
                    return "its " + Name(tag) + " table runs past the end of the file";
                break;
            }
        }
        // A separate pass, so that a table with no entry and one listed at offset 0 are both
        // reported as missing. The two kerning tables may be absent.
        for (const auto& [tag, span] : wanted) {
            const bool optional = tag == Tag("kern") || tag == Tag("GPOS");
            if (!optional && span->offset == 0) return "it has no " + Name(tag) + " table";
        }
        return {};
    }

    std::string CheckMetrics() {
        if (!head_.Holds(0, 54)) return "its head table is cut short";
        // Chooses between the two widths of loca entries; GlyphOffset and CheckGlyphs both depend
        // on it being 0 or 1.
        indexToLocFormat_ = bytes_.U16(head_, 50);
        if (indexToLocFormat_ > 1) return "its head table names an unknown loca format";
        if (!maxp_.Holds(0, 6)) return "its maxp table is cut short";
        glyphCount_ = bytes_.U16(maxp_, 4);
        if (glyphCount_ == 0) return "it holds no glyphs";
        if (!hhea_.Holds(0, 36)) return "its hhea table is cut short";
        // The difference is the font's height, so it has to come out above zero.
        if (bytes_.S16(hhea_, 4) <= bytes_.S16(hhea_, 6)) return "its ascent is not above its descent";
        const size_t longMetrics = bytes_.U16(hhea_, 34);
        if (longMetrics == 0) return "its hhea table gives no glyph widths";
        // Leading glyphs have four bytes each, and those after them share the last width and keep
        // two bytes. With 300 glyphs and 200 long entries that makes 800 + 200 = 1000 bytes. More
        // long entries than glyphs leaves no short ones.
        const size_t shortMetrics = glyphCount_ > longMetrics ? glyphCount_ - longMetrics : 0;
        if (!hmtx_.Holds(0, 4 * longMetrics + 2 * shortMetrics)) return "its hmtx table is cut short";
        return {};
    }

    std::string CheckGlyphs() {
        const size_t entry = indexToLocFormat_ == 0 ? 2 : 4;
        // One entry more than there are glyphs, as a glyph ends where the next begins.
        if (!loca_.Holds(0, entry * (glyphCount_ + 1))) return "its loca table is cut short";
        glyphs_.assign(glyphCount_, {});
        for (size_t index = 0; index < glyphCount_; ++index) {
            const size_t start = GlyphOffset(index);
            const size_t end = GlyphOffset(index + 1);
            // The order is tested first, because `end - start` would wrap round if the end came
            // before the start.
            if (start > end || !glyf_.Holds(start, end - start))
                return "glyph " + std::to_string(index) + " lies outside its glyf table";
            // An empty range is a glyph without an outline, such as a space; it keeps zero points
            // and no parts.
            if (start == end) continue;
            const Span glyph{glyf_.offset + start, end - start};
            if (!glyph.Holds(0, 10)) return "glyph " + std::to_string(index) + " is cut short";
            // The first field is the number of contours, and a negative one marks a compound
            // glyph.
            std::string problem =
                bytes_.S16(glyph, 0) >= 0 ? CheckSimpleGlyph(index, glyph) : CheckCompoundGlyph(index, glyph);
            if (!problem.empty()) return "glyph " + std::to_string(index) + " " + problem;
        }
        // Waits until each glyph has been read, because a part may be a glyph with a higher
        // number.
        for (size_t index = 0; index < glyphCount_; ++index) {
            if (std::string problem = CheckParts(index, 0); !problem.empty()) return problem;
        }
        return {};
    }

    size_t GlyphOffset(size_t index) const {
        // The short format stores half the offset: an entry of 150 means byte 300.
        return indexToLocFormat_ == 0 ? size_t{bytes_.U16(loca_, 2 * index)} * 2
                                      : bytes_.U32(loca_, 4 * index);
    }

    std::string CheckSimpleGlyph(size_t index, const Span& glyph) {
        const size_t contours = static_cast<size_t>(bytes_.S16(glyph, 0));
        if (contours == 0) return {};
        // Also covers the two bytes after the contour ends, which hold the length of the
        // instructions read below.
        if (!glyph.Holds(10, 2 * contours + 2)) return "has its contour ends cut short";
        size_t points = 0;
        for (size_t c = 0; c < contours; ++c) {
            const size_t last = bytes_.U16(glyph, 10 + 2 * c);
            // Each entry is the number of a contour's last point, so it must exceed the one
            // before: ends of 3 and 7 make 8 points, while a second end of 3 is refused. No
            // contour is therefore empty.
            if (c > 0 && last < points) return "has contour ends out of order";
            points = last + 1;
        }
        size_t at = 10 + 2 * contours;
        // Steps over the instructions. A length that leads outside the glyph is caught at the
        // first flag, since there is at least one point here.
        at += 2 + bytes_.U16(glyph, at);
        std::vector<uint8_t> flags;
        flags.reserve(points);
        while (flags.size() < points) {
            if (!glyph.Holds(at, 1)) return "has its point flags cut short";
            const uint8_t flag = bytes_.U8(glyph, at++);
            size_t repeats = 1;
            // The byte after a repeating flag says how many more points share it.
            if (flag & kRepeat) {
                if (!glyph.Holds(at, 1)) return "has its point flags cut short";
                repeats += bytes_.U8(glyph, at++);
            }
            // A repeat that goes beyond the last point is cut off, so there are exactly as many
            // flags as points.
            flags.insert(flags.end(), std::min(repeats, points - flags.size()), flag);
        }
        size_t coordinates = 0;
        for (uint8_t flag : flags) {
            // A short coordinate takes one byte, one equal to the last takes none, and any other
            // takes two. A flag of 0x11 thus costs nothing for x and two bytes for y.
            coordinates += (flag & kShortX) ? 1 : (flag & kSameX) ? 0 : 2;
            coordinates += (flag & kShortY) ? 1 : (flag & kSameY) ? 0 : 2;
        }
        if (!glyph.Holds(at, coordinates)) return "has its point coordinates cut short";
        // A contour that starts off the curve is closed through its next point, which the last
        // contour has only if it holds more than one.
        const size_t lastStart = contours == 1 ? 0 : size_t{bytes_.U16(glyph, 10 + 2 * (contours - 2))} + 1;
        if (lastStart == points - 1 && !(flags.back() & kOnCurve))
            return "ends with a lone point off its curve";
        // Counts two more for each contour than the file stores, so 8 points in two contours weigh
        // 12 against the limit.
        glyphs_[index].points = points + 2 * contours;
        return {};
    }

    std::string CheckCompoundGlyph(size_t index, const Span& glyph) {
        size_t at = 10;
        // Each turn moves on by at least six bytes and is held to the glyph's length, so the loop
        // ends even if each part claims another.
        for (bool more = true; more;) {
            if (!glyph.Holds(at, 4)) return "has its parts cut short";
            const uint16_t flags = bytes_.U16(glyph, at);
            const uint16_t part = bytes_.U16(glyph, at + 2);
            at += 4;
            if (!(flags & kArgumentsAreOffsets))
                return "places a part by matching points, which the game does not draw";
            // CheckParts uses these numbers as indices into glyphs_, so an unknown one must not
            // get through.
            if (part >= glyphCount_)
                return "is made of glyph " + std::to_string(part) + ", which the font lacks";
            // The part's position takes two words or two bytes, followed by an optional scale.
            // Word positions with two scales make 4 + 4 + 4 = 12 bytes for the part.
            at += (flags & kWordArguments) ? 4 : 2;
            at += (flags & kOneScale) ? 2 : (flags & kTwoScales) ? 4 : (flags & kTwoByTwo) ? 8 : 0;
            // Tested after the sizes are added, so the position and scale just stepped over are
            // known to be there.
            if (!glyph.Holds(0, at)) return "has its parts cut short";
            glyphs_[index].parts.push_back(part);
            more = flags & kMoreParts;
        }
        return {};
    }

    // Walks a glyph's parts once: the rasterizer recurses into each, so a glyph may not hold
    // itself, nest too deep, or gather more points than a glyph can sensibly have.
    std::string CheckParts(size_t index, int depth) {
        Glyph& glyph = glyphs_[index];
        // A finished glyph is not walked again, however many others use it; its totals are simply
        // added.
        if (glyph.state == Glyph::State::Done) return {};
        const std::string name = "glyph " + std::to_string(index);
        if (glyph.state == Glyph::State::Visiting) return name + " is made of itself";
        // Limits this function's own recursion on the way down, before any height is known.
        if (depth > TrueTypeCheck::kMostNesting) return name + " nests its parts too deep";
        glyph.state = Glyph::State::Visiting;
        for (uint16_t part : glyph.parts) {
            if (std::string problem = CheckParts(part, depth + 1); !problem.empty()) return problem;
            // A part used twice counts twice, as it would be drawn twice.
            glyph.points += glyphs_[part].points;
            glyph.height = std::max(glyph.height, glyphs_[part].height + 1);
            if (glyph.points > TrueTypeCheck::kMostPoints) return name + " gathers too many points";
            // Needed besides the depth test, because a finished part is not walked again. A part
            // of height 2 gives this glyph a height of at least 3.
            if (glyph.height > TrueTypeCheck::kMostNesting) return name + " nests its parts too deep";
        }
        glyph.state = Glyph::State::Done;
        return {};
    }

    // The rasterizer takes the last Unicode map of the directory, and reads only its format.
    std::string CheckCharacterMap() {
        if (!cmap_.Holds(0, 4)) return "its cmap table is cut short";
        const size_t count = bytes_.U16(cmap_, 2);
        if (!cmap_.Holds(4, 8 * count)) return "its cmap table is cut short";
        std::optional<size_t> chosen;
        for (size_t i = 0; i < count; ++i) {
            const size_t record = 4 + 8 * i;
            const uint16_t platform = bytes_.U16(cmap_, record);
            const uint16_t encoding = bytes_.U16(cmap_, record + 2);
            // There is no break, so a later match replaces an earlier one.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                chosen = bytes_.U32(cmap_, record + 4);
        }
        if (!chosen) return "it has no Unicode character map";
        // Two bytes are enough to read the format; each format's own check then asks for the rest.
        if (!cmap_.Holds(*chosen, 2)) return "its character map lies outside its cmap table";
        // The test above guarantees that the offset lies inside the table, which From needs, or
        // its length would wrap round. The span runs to the end of cmap, not to the end of this
        // map.
        const Span map = cmap_.From(*chosen);
        switch (bytes_.U16(map, 0)) {
            case 0:
                return CheckByteMap(map);
            case 4:
                return CheckSegmentMap(map);
            case 6:
                return CheckTrimmedMap(map);
            case 12:
            case 13:
                return CheckGroupMap(map);
            default:
                return "its character map is of a format the game cannot read";
        }
    }

    std::string CheckByteMap(const Span& map) {
        // The order of the two tests matters: the length at byte 2 may be read only once the first
        // has passed.
        if (!map.Holds(0, 6) || !map.Holds(0, bytes_.U16(map, 2))) return "its character map is cut short";
        return {};
    }

    std::string CheckTrimmedMap(const Span& map) {
        // Ten bytes of header, the last two being the count, then a two-byte glyph number for each
        // character.
        if (!map.Holds(0, 10) || !map.Holds(10, 2 * size_t{bytes_.U16(map, 8)}))
            return "its character map is cut short";
        return {};
    }

    std::string CheckGroupMap(const Span& map) {
        // Sixteen bytes of header ending in the group count, then twelve bytes for each group.
        if (!map.Holds(0, 16) || !map.Holds(16, 12 * size_t{bytes_.U32(map, 12)}))
            return "its character map is cut short";
        return {};
    }

    // The search through the segments trusts the header's search fields, so they must be the
    // ones the segment count gives; each segment's glyph list must lie inside the table.
    std::string CheckSegmentMap(const Span& map) {
        if (!map.Holds(0, 14)) return "its character map is cut short";
        // The field holds twice the number of segments.
        const size_t segments = bytes_.U16(map, 6) / 2;
        if (segments == 0) return "its character map has no segments";
        size_t searchRange = 1;
        size_t entrySelector = 0;
        // Finds the largest power of two that is no greater than the segment count, and its
        // exponent. For 39 segments these are 32 and 5, so the header must say 64, 5 and 14.
        while (searchRange * 2 <= segments) {
            searchRange *= 2;
            ++entrySelector;
        }
        if (bytes_.U16(map, 8) != 2 * searchRange || bytes_.U16(map, 10) != entrySelector ||
            bytes_.U16(map, 12) != 2 * (segments - searchRange))
            return "its character map's search fields do not match its segments";
        if (!map.Holds(0, 16 + 8 * segments)) return "its character map is cut short";
        // Four arrays of two bytes a segment follow one another, with two spare bytes after the
        // first. For two segments the ends start at 14, the starts at 20 and the range offsets at
        // 28, and the map takes 32 bytes.
        const size_t ends = 14;
        const size_t starts = ends + 2 * segments + 2;
        const size_t rangeOffsets = starts + 4 * segments;
        for (size_t s = 0; s < segments; ++s) {
            const size_t first = bytes_.U16(map, starts + 2 * s);
            const size_t last = bytes_.U16(map, ends + 2 * s);
            const size_t rangeOffset = bytes_.U16(map, rangeOffsets + 2 * s);
            // A zero offset means the segment has no glyph list to look into, and a segment whose
            // first code is above its last covers no character.
            if (rangeOffset == 0 || first > last) continue;
            // The offset counts from the place of its own field, not from the start of the map. A
            // segment from 0x20 to 0x7E needs 95 entries, or 190 bytes.
            if (!map.Holds(rangeOffsets + 2 * s + rangeOffset, 2 * (last - first + 1)))
                return "its character map sends a segment outside its cmap table";
        }
        return {};
    }

    // GPOS is read when the font has one; only kern otherwise.
    std::string CheckKerning() {
        if (gpos_.offset != 0) return CheckGpos();
        if (kern_.offset != 0) return CheckKern();
        return {};
    }

    std::string CheckKern() {
        if (!kern_.Holds(0, 4)) return "its kern table is cut short";
        // No subtables means no pairs to check.
        if (bytes_.U16(kern_, 2) == 0) return {};
        if (!kern_.Holds(0, 10)) return "its kern table is cut short";
        // Just the first subtable is looked at, and its pairs are checked only when its coverage
        // field is exactly 1.
        if (bytes_.U16(kern_, 8) != 1) return {};
        // The pairs begin at byte 18 and take six bytes each: two glyph numbers and a value.
        if (!kern_.Holds(0, 18) || !kern_.Holds(18, 6 * size_t{bytes_.U16(kern_, 10)}))
            return "its kern table is cut short";
        return {};
    }

    std::string CheckGpos() {
        if (!gpos_.Holds(0, 4)) return "its GPOS table is cut short";
        // A table of a version other than 1.0 is accepted without looking further.
        if (bytes_.U16(gpos_, 0) != 1 || bytes_.U16(gpos_, 2) != 0) return {};
        if (!gpos_.Holds(0, 10)) return "its GPOS table is cut short";
        const size_t list = bytes_.U16(gpos_, 8);
        if (!gpos_.Holds(list, 2)) return "its GPOS lookup list lies outside the table";
        const size_t lookups = bytes_.U16(gpos_, list);
        if (!gpos_.Holds(list + 2, 2 * lookups)) return "its GPOS lookup list is cut short";
        for (size_t i = 0; i < lookups; ++i) {
            // Each offset has its own base: lookups count from the lookup list, subtables from
            // their lookup, and the tables inside a subtable from that subtable.
            const size_t lookup = list + bytes_.U16(gpos_, list + 2 + 2 * i);
            if (!gpos_.Holds(lookup, 6)) return "a GPOS lookup lies outside the table";
            const size_t subtables = bytes_.U16(gpos_, lookup + 4);
            // Type 2 is pair adjustment, the one kind that carries kerning; other lookups are
            // passed over.
            if (bytes_.U16(gpos_, lookup) != 2) continue;
            if (!gpos_.Holds(lookup + 6, 2 * subtables)) return "a GPOS lookup is cut short";
            for (size_t s = 0; s < subtables; ++s) {
                const size_t subtable = lookup + bytes_.U16(gpos_, lookup + 6 + 2 * s);
                if (std::string problem = CheckPairAdjustment(subtable); !problem.empty()) return problem;
            }
        }
        return {};
    }

    std::string CheckPairAdjustment(size_t at) {
        if (!gpos_.Holds(at, 4)) return "a GPOS pair adjustment lies outside the table";
        // Runs to the end of GPOS, since a subtable does not state its own length.
        const Span table = gpos_.From(at);
        std::optional<size_t> lastCoverage;
        if (std::string problem = CheckCoverage(bytes_.U16(table, 2), table, lastCoverage); !problem.empty())
            return problem;
        // Nothing covered means no glyph can lead into the rest of the subtable.
        if (!lastCoverage) return {};
        const uint16_t format = bytes_.U16(table, 0);
        if (format != 1 && format != 2) return {};
        if (!table.Holds(0, 8)) return "a GPOS pair adjustment is cut short";
        // Only kerning of the first glyph's advance is read.
        if (bytes_.U16(table, 4) != 4 || bytes_.U16(table, 6) != 0) return {};
        return format == 1 ? CheckPairSets(table, *lastCoverage) : CheckClassPairs(table);
    }

    // Format 1 has one list of pairs for each covered glyph, found by its coverage index. A
    // highest index of 7 therefore needs eight offsets, and a stated count of at least 8.
    std::string CheckPairSets(const Span& table, size_t lastCoverage) {
        if (!table.Holds(0, 10) || !table.Holds(10, 2 * (lastCoverage + 1)))
            return "a GPOS pair adjustment is cut short";
        if (bytes_.U16(table, 8) <= lastCoverage)
            return "a GPOS pair adjustment covers glyphs it has no pairs for";
        for (size_t i = 0; i <= lastCoverage; ++i) {
            const size_t set = bytes_.U16(table, 10 + 2 * i);
            // A set is a two-byte count and four bytes a pair, the second glyph and one advance;
            // the value formats tested by the caller are what make a pair that small.
            if (!table.Holds(set, 2) || !table.Holds(set + 2, 4 * size_t{bytes_.U16(table, set)}))
                return "a GPOS pair set lies outside the table";
        }
        return {};
    }

    std::string CheckClassPairs(const Span& table) {
        if (!table.Holds(0, 16)) return "a GPOS pair adjustment is cut short";
        // Both class definitions, for the first and the second glyph, are given as offsets from
        // this subtable.
        for (size_t field : {8, 10}) {
            if (std::string problem = CheckClassDefinition(bytes_.U16(table, field), table); !problem.empty())
                return problem;
        }
        // One two-byte value for every pairing of classes: 3 first classes and 5 second ones make
        // 15 values, or 30 bytes from byte 16.
        const size_t records = size_t{bytes_.U16(table, 12)} * bytes_.U16(table, 14);
        if (!table.Holds(16, 2 * records)) return "a GPOS class pair table is cut short";
        return {};
    }

    // Sets `lastCoverage` to the highest coverage index the table can answer, if any.
    std::string CheckCoverage(size_t at, const Span& table, std::optional<size_t>& lastCoverage) {
        if (!table.Holds(at, 4)) return "a GPOS coverage table lies outside its table";
        const size_t count = bytes_.U16(table, at + 2);
        // An unknown format leaves `lastCoverage` unset, so the caller looks no further into the
        // subtable.
        switch (bytes_.U16(table, at)) {
            case 1:
                if (!table.Holds(at + 4, 2 * count)) return "a GPOS coverage table is cut short";
                // A plain list numbers its glyphs from zero, so the highest index is one below the
                // count.
                if (count > 0) lastCoverage = count - 1;
                return {};
            case 2:
                if (!table.Holds(at + 4, 6 * count)) return "a GPOS coverage table is cut short";
                for (size_t i = 0; i < count; ++i) {
                    const size_t range = at + 4 + 6 * i;
                    const size_t first = bytes_.U16(table, range);
                    const size_t last = bytes_.U16(table, range + 2);
                    if (first > last) continue;
                    // Indices run on from the range's starting one: glyphs 10 to 14 starting at
                    // index 3 reach 7. The maximum is kept because nothing here requires the
                    // ranges to be in order.
                    const size_t highest = bytes_.U16(table, range + 4) + (last - first);
                    lastCoverage = std::max(lastCoverage.value_or(0), highest);
                }
                return {};
            default:
                return {};
        }
    }

    std::string CheckClassDefinition(size_t at, const Span& table) {
        if (!table.Holds(at, 2)) return "a GPOS class definition lies outside its table";
        // Format 1 lists a class for each glyph in a run, two bytes each; format 2 lists ranges of
        // six bytes. Any other format is accepted as it is.
        switch (bytes_.U16(table, at)) {
            case 1:
                if (!table.Holds(at, 6) || !table.Holds(at + 6, 2 * size_t{bytes_.U16(table, at + 4)}))
                    return "a GPOS class definition is cut short";
                return {};
            case 2:
                if (!table.Holds(at, 4) || !table.Holds(at + 4, 6 * size_t{bytes_.U16(table, at + 2)}))
                    return "a GPOS class definition is cut short";
                return {};
            default:
                return {};
        }
    }

    // The reverse of Tag, for messages: takes the bytes from the highest down and drops the spaces
    // that pad short names.
    static std::string Name(uint32_t tag) {
        std::string name;
        for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>((tag >> shift) & 0xff);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    }

    FontBytes bytes_;
    size_t fontStart_ = 0;
    // Filled by ReadDirectory with positions in the whole file; a span still at offset zero is a
    // missing table.
    Span cmap_, head_, hhea_, hmtx_, maxp_, loca_, glyf_, kern_, gpos_;
    size_t indexToLocFormat_ = 0;
    size_t glyphCount_ = 0;
    // Sized once in CheckGlyphs and not resized afterwards, so CheckParts can hold a reference
    // into it while it recurses.
    std::vector<Glyph> glyphs_;
};

}  // namespace

std::string TrueTypeCheck::Check(const std::vector<unsigned char>& data, size_t& fontStart) {
    // A new Checker for each call, so nothing carries over from one font to the next.
    return Checker(data).Run(fontStart);
}
