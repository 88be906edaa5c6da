/*
 * Checks which font a FontFace ends up with: the requested one if it loads, otherwise the fallback
 * plus a notice, otherwise nothing plus an error. The FontChoice fixture gives each test its own
 * folder, face and message strings. FontBytes reads the default font into memory, finds places in
 * its tables, overwrites them and writes the copy to disk, where the loader is pointed at it.
 * DrawEverything then exercises a face that accepted such a copy. Tests that need the default font
 * skip themselves where it is not installed.
 */
#include "gl/FontFace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/TestApp.h"

namespace {

struct FontChoice : testing::Test {
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-font");
    void TearDown() override { std::filesystem::remove_all(folder); }

    FontFace face;
    std::string notice;
    std::string error;
    // Returns the path of the font now in use, or an empty string when neither loads. The face and
    // both messages belong to the fixture, so a test that calls this in a loop clears the notice
    // before each call.
    std::string Choose(const std::filesystem::path& requested, const std::string& fallback) {
        return face.LoadOrFallBack(requested.string(), fallback, notice, error);
    }
};

TEST_F(FontChoice, AFontThatLoadsIsUsedWithoutANotice) {
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    // The fallback does not exist, so a successful load can only have come from the requested
    // path.
    EXPECT_EQ(Choose(FontFace::kDefaultPath, "/nowhere/fallback.ttf"), FontFace::kDefaultPath);
    EXPECT_TRUE(face.Loaded());
    EXPECT_EQ(notice, "");
}

TEST_F(FontChoice, AMissingOrBrokenFontGivesWayToTheFallbackWithANotice) {
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    std::ofstream(folder / "broken.ttf") << "not a font";
    const std::filesystem::path pipe = folder / "font.fifo";
    // Nothing ever writes to this pipe, and an ordinary blocking open for reading would wait for a
    // writer. The expected message depends on the kind of file, not on its contents.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path requested;
        std::string why;
    };
    for (const Case& c : {Case{folder / "missing.ttf", "cannot be opened: No such file or directory"},
                          Case{folder / "broken.ttf", "is not a TrueType font (it is too short to be one)"},
                          Case{pipe, "is a pipe, expected a regular file"}}) {
        SCOPED_TRACE(c.requested);
        notice.clear();
        EXPECT_EQ(Choose(c.requested, FontFace::kDefaultPath), FontFace::kDefaultPath);
        EXPECT_TRUE(face.Loaded());
        EXPECT_EQ(notice, "the UI font '" + c.requested.string() + "' " + c.why + "; using " +
                              FontFace::kDefaultPath + " instead");
    }
}

// The default font's bytes, with the lookups a case needs to damage one part of it.
struct FontBytes {
    std::vector<unsigned char> bytes;

    static FontBytes Default() {
        std::ifstream in(FontFace::kDefaultPath, std::ios::binary);
        return {std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})};
    }
    // TrueType numbers are big-endian: the bytes 0x01 0x02 read as 258. The checked at() makes an
    // offset past the end throw instead of reading stray memory.
    uint32_t U16(size_t at) const { return static_cast<uint32_t>(bytes.at(at) << 8 | bytes.at(at + 1)); }
    uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
    // Keeps only the low 16 bits of the value. SetU32 relies on this order, high half first:
    // 0x00ffffff becomes 0x00ff followed by 0xffff.
    void SetU16(size_t at, uint32_t value) {
        bytes.at(at) = static_cast<unsigned char>(value >> 8);
        bytes.at(at + 1) = static_cast<unsigned char>(value);
    }
    void SetU32(size_t at, uint32_t value) {
        SetU16(at, value >> 16);
        SetU16(at + 2, value & 0xffff);
    }
    // Where the table starts, and its length.
    std::pair<size_t, size_t> Table(const std::string& tag) const {
        // The directory follows a 12-byte header, whose bytes 4 and 5 hold the table count. Each
        // 16-byte entry has its tag at 0, the table's offset at 8 and its length at 12. With three
        // tables the entries start at 12, 28 and 44, and the loop stops at 60.
        for (size_t entry = 12; entry < 12 + 16 * U16(4); entry += 16) {
            if (std::string(bytes.begin() + static_cast<long>(entry),
                            bytes.begin() + static_cast<long>(entry) + 4) == tag)
                return {U32(entry + 8), U32(entry + 12)};
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller carries on with
        // offset 0 and length 0.
        ADD_FAILURE() << "no table " << tag;
        return {0, 0};
    }
    // The default font keeps its loca in the long format.
    size_t LocaEntry(int glyph) const { return Table("loca").first + 4 * static_cast<size_t>(glyph); }
    // Entries in loca count from the start of glyf, not from the start of the file, so the table's
    // own offset is added.
    size_t GlyphStart(int glyph) const { return Table("glyf").first + U32(LocaEntry(glyph)); }
    // Opening the stream truncates the file, so a shorter copy keeps no tail of a longer one
    // written earlier under the same name.
    void Write(const std::filesystem::path& file) const {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Draws every glyph of the font and kerns a line of text, as the screen would.
void DrawEverything(const FontFace& face) {
    const float scale = face.ScaleForPixelHeight(8.0f);
    // Adds up pixels, non-zero advances and non-zero kerning pairs, so the result of each call is
    // used and a face that yields nothing at all fails the final check.
    size_t covered = 0;
    for (int glyph = 0; glyph < face.GlyphCount(); ++glyph) {
        const FontFace::Bitmap bitmap = face.Render(glyph, scale, 1023);
        for (unsigned char pixel : bitmap.pixels) covered += pixel;
        covered += static_cast<size_t>(face.Advance(glyph) != 0);
    }
    const std::u32string text = U"AVAT To Wa LTYo P. F, \"Jumpy fox, quick brown dog!\" \u00c1\u00e9\u00f1";
    for (size_t i = 0; i + 1 < text.size(); ++i)
        covered += static_cast<size_t>(
            face.KernAdvance(face.GlyphIndex(text[i]), face.GlyphIndex(text[i + 1])) != 0);
    EXPECT_GT(covered, 0u);
}

// The file asked for is refused with what is wrong with it, and the default font takes over.
TEST_F(FontChoice, ADamagedFontIsRefusedWithWhatIsWrongAndTheDefaultTakesOver) {
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    struct Case {
        const char* name;
        std::function<void(FontBytes&)> damage;
        std::string why;
    };
    // Each damage function gets a fresh copy of the font. In the first case the collection lists
    // one font at offset 0, which is the collection's own header, so what is found there is not a
    // font.
    const Case cases[] = {
        {"a collection that holds itself",
         [](FontBytes& font) { font.bytes = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}; },
         "it does not start like one"},
        {"a collection whose font lies past its end",
         [](FontBytes& font) {
             // The same one-font collection, but the font's offset is 0xffffff00 in a file of 16
             // bytes.
             font.bytes = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0xff, 0xff, 0xff, 0};
         },
         "its first font starts past the end of the file"},
        {"cut to 20 KB", [](FontBytes& font) { font.bytes.resize(20 * 1024); },
         "its cmap table runs past the end of the file"},
        {"cut in half", [](FontBytes& font) { font.bytes.resize(font.bytes.size() / 2); },
         "its head table runs past the end of the file"},
        {"more widths than its hmtx holds",
         [](FontBytes& font) { font.SetU16(font.Table("hhea").first + 34, 0xffff); },
         "its hmtx table is cut short"},
        {"a glyph past its glyf table",
         [](FontBytes& font) { font.SetU32(font.LocaEntry(37), font.Table("glyf").second + 4); },
         "glyph 36 lies outside its glyf table"},
        {"more character groups than its cmap holds",
         [](FontBytes& font) {
             const size_t cmap = font.Table("cmap").first;
             // The number of character maps is at byte 2 of cmap and their 8-byte records start at
             // byte 4, each with an offset counted from the start of cmap.
             for (size_t record = cmap + 4; record < cmap + 4 + 8 * font.U16(cmap + 2); record += 8) {
                 const size_t map = cmap + font.U32(record + 4);
                 // Only format 12 keeps a 32-bit group count at byte 12, so maps in other formats
                 // are left alone. At 12 bytes a group, 0x00ffffff groups would need about 201 MB.
                 if (font.U16(map) == 12) font.SetU32(map + 12, 0x00ffffff);
             }
         },
         "its character map is cut short"},
        {"a compound glyph made of itself",
         [](FontBytes& font) {
             // The first compound glyph's first part becomes the glyph itself.
             int compound = 1;
             while (static_cast<int16_t>(font.U16(font.GlyphStart(compound))) >= 0) ++compound;
             // A negative contour count marks a compound glyph, hence the signed cast in the
             // search: 0xffff has to read as -1. The glyph's header takes 10 bytes and the first
             // part's flags 2 more, so that part's glyph number is at byte 12.
             font.SetU16(font.GlyphStart(compound) + 12, static_cast<uint32_t>(compound));
         },
         "is made of itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontBytes font = FontBytes::Default();
        c.damage(font);
        const std::filesystem::path file = folder / "damaged.ttf";
        font.Write(file);
        notice.clear();
        EXPECT_EQ(Choose(file, FontFace::kDefaultPath), FontFace::kDefaultPath);
        EXPECT_TRUE(face.Loaded());
        EXPECT_TRUE(notice.starts_with("the UI font '" + file.string() + "' is not a TrueType font ("))
            << notice;
        // The reason is matched only up to the closing bracket, so the message may put something
        // before it, such as the number of the compound glyph.
        EXPECT_NE(notice.find(c.why + "); using " + FontFace::kDefaultPath + " instead"), std::string::npos)
            << notice;
    }
}

// Copies of the default font with a few bytes flipped where the rasterizer reads: each is refused,
// or reads and draws within its bounds (which the sanitizer build checks).
TEST(FontFace, CopiesWithFlippedBytesAreRefusedOrDrawnSafely) {
    if (!std::filesystem::exists(FontFace::kDefaultPath)) GTEST_SKIP() << "the default font is not installed";
    const FontBytes original = FontBytes::Default();
    const char* tables[] = {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf", "GPOS"};
    const std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-font");
    // A fixed seed gives the same 40 copies on each run, so a copy number in a failure message can
    // be reproduced.
    std::mt19937 random(18);
    int refused = 0;
    for (int copy = 0; copy < 40; ++copy) {
        FontBytes font = original;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int flip = 0; flip < flips; ++flip) {
            const std::string tag = tables[random() % std::size(tables)];
            // The directory itself, now and then.
            const auto [start, length] = random() % 8 == 0
                                             ? std::pair<size_t, size_t>{0, 12 + 16 * original.U16(4)}
                                             : original.Table(tag);
            // Flips one bit of one byte. Start and length come from the undamaged original, so an
            // earlier flip in the directory cannot send a later one outside the file. The modulo
            // needs a length above zero, so the font must have all the listed tables.
            font.bytes[start + random() % length] ^= static_cast<unsigned char>(1u << (random() % 8));
        }
        SCOPED_TRACE("copy " + std::to_string(copy));
        font.Write(folder / "flipped.ttf");
        FontFace face;
        std::string error;
        if (!face.Load((folder / "flipped.ttf").string(), error)) {
            ++refused;
            // A refusal has to be about the font's contents; a file that could not be opened would
            // give a different message.
            EXPECT_NE(error.find("is not a TrueType font ("), std::string::npos) << error;
            continue;
        }
        DrawEverything(face);
    }
    std::filesystem::remove_all(folder);
    EXPECT_GT(refused, 0) << "some flips break what the rasterizer reads";
}

TEST_F(FontChoice, NoFontAtAllIsAnErrorThatSaysHowToGiveOne) {
    // Neither file is ever created in the fresh folder, so both attempts fail and the error has to
    // give both reasons, in the order they were tried.
    EXPECT_EQ(Choose(folder / "missing.ttf", (folder / "gone.ttf").string()), "");
    EXPECT_FALSE(face.Loaded());
    EXPECT_EQ(error, "no UI font could be loaded ('" + (folder / "missing.ttf").string() +
                         "' cannot be opened: No such file or directory; '" + (folder / "gone.ttf").string() +
                         "' cannot be opened: No such file or directory); give one with --font PATH or "
                         "FOGSTEP_FONT");
}

}  // namespace
