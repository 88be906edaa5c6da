/*
 * Runs the fuzz targets as ordinary tests, without libFuzzer. For each target the seeds are read
 * from its corpus folder and must pass as they are, then Mutate turns randomly picked seeds into
 * thousands of further inputs that must pass too. A target passes an input by returning an empty
 * string, and any other text names the broken promise and is shown with the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "platform/system/InputFile.h"

// Test names and messages show a target by its name.
void PrintTo(const FuzzTargets::Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

namespace fs = std::filesystem;

// Words the readers know, so that mutations reach past the first check of a line, option or field.
std::vector<std::string> Tokens() {
    // Blanks are listed by hand because the stream below splits on whitespace and could never
    // yield them. The byte 0xff is never valid in UTF-8.
    std::vector<std::string> tokens = {" ", "\n", "\r\n", "\t", "\xff"};
    std::istringstream words(
        "# = - . e 1e400 nan inf -0 0x1p3 999999999999999999999 swipe up left key tap click dt report "
        "--seconds --frames --dt --seed --window --at --screenshot --quality --dev --mobile --headless "
        "540x960 { } [ ] , : true null \" \\u00e9 \\ud800 \"#.O\" \"Spire\" "
        "\"grid\" \"start\" \"objects\" \"fog\" \"template\" \"cell\" \"speed\"");
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
}

std::vector<std::string> SeedCorpus(std::string_view target) {
    std::vector<std::string> seeds;
    const fs::path folder = fs::path(FOGSTEP_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target;
    // A missing folder makes the iterator throw, which fails the test.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string contents;
        std::string error;
        EXPECT_TRUE(InputFile::Read(entry.path().string(), contents, error)) << error;
        seeds.push_back(std::move(contents));
    }
    return seeds;
}

// A few of libFuzzer's own moves: flip, insert, erase, repeat, splice and a known word.
std::string Mutate(std::string bytes, const std::vector<std::string>& seeds, std::mt19937& random) {
    static const std::vector<std::string> tokens = Tokens();
    const int moves = 1 + static_cast<int>(random() % 4);
    for (int move = 0; move < moves; ++move) {
        // May equal the size, so that inserts can also append. That is why the bit flip checks the
        // position first.
        const size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        // One to eight bytes. It may run past the end, where erase and substr stop at what is
        // left.
        const size_t span = 1 + random() % 8;
        switch (random() % 6) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1u << (random() % 8)));
                break;
            case 1:
                bytes.insert(at, 1, static_cast<char>(random() % 256));
                break;
            case 2:
                bytes.erase(std::min(at, bytes.size()), span);
                break;
            case 3:
                // With at 1 and span 2, "abc" becomes "abcbc".
                bytes.insert(at, bytes.substr(std::min(at, bytes.size()), span));
                break;
            case 4: {
                // Needs at least one seed, as the modulo would otherwise divide by zero. The
                // caller asserts this before it mutates anything.
                const std::string& other = seeds[random() % seeds.size()];
                // With at 2, "abcd" and "wxyz" give "abyz". The position is cut to the other
                // seed's size because substr throws beyond the end.
                bytes = bytes.substr(0, at) + other.substr(std::min(at, other.size()));
                break;
            }
            default:
                bytes.insert(at, tokens[random() % tokens.size()]);
                break;
        }
    }
    return bytes;
}

class FuzzCorpus : public testing::TestWithParam<FuzzTargets::Target> {};

TEST_P(FuzzCorpus, KeepsItsPromisesOnItsSeedsAndThousandsOfMutations) {
    constexpr int kMutations = 4000;
    const FuzzTargets::Target& target = GetParam();
    const std::vector<std::string> seeds = SeedCorpus(target.name);
    ASSERT_FALSE(seeds.empty()) << "a fuzz target needs a seed corpus";
    for (const std::string& seed : seeds) EXPECT_EQ(target.run(seed), "") << InputFile::Quote(seed, 400);
    // A fixed seed repeats the same inputs from run to run as long as the folder lists the same
    // files in the same order.
    std::mt19937 random(20240);
    for (int i = 0; i < kMutations; ++i) {
        const std::string input = Mutate(seeds[random() % seeds.size()], seeds, random);
        // Stops at the first broken input, while the seeds above are all tried.
        ASSERT_EQ(target.run(input), "") << InputFile::Quote(input, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, testing::ValuesIn(FuzzTargets::All()),
                         [](const testing::TestParamInfo<FuzzTargets::Target>& info) {
                             // GoogleTest takes only letters, digits and underscores here, so
                             // target names must keep to those.
                             return std::string(info.param.name);
                         });

}  // namespace
