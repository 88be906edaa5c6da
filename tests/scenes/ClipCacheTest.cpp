/*
 * Starts sound banks on a temporary folder and checks which clips they read from it, which they
 * synthesize, and what they leave on disk. A reference bank, built once for the suite, supplies
 * the samples that the other banks must match. Starting a second bank on the same folder stands in
 * for the next launch of the game. The folder is looked at only after a bank has been asked for
 * its clips, since that is when its files are expected to be in place.
 */
#include "scenes/ClipCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "scenes/SoundBank.h"
#include "support/TestApp.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 44100;

class ClipCacheTest : public ::testing::Test {
protected:
    // Built without a folder, so the reference never depends on the cache under test.
    static void SetUpTestSuite() { made_ = SoundBank::Build(); }
    static void TearDownTestSuite() { made_.reset(); }
    void TearDown() override { fs::remove_all(root_); }

    // The bank's clips and the synthesized ones, sample for sample.
    static void ExpectTheSynthesizedClips(const SoundBank& bank) {
        const std::vector<SoundBank::Clip> clips = bank.Clips();
        const std::vector<SoundBank::Clip> synthesized = made_->Clips();
        // A fatal failure leaves only this helper, not the calling test; it keeps the loop from
        // indexing past the shorter list.
        ASSERT_EQ(clips.size(), synthesized.size());
        for (size_t i = 0; i < clips.size(); ++i) {
            EXPECT_EQ(clips[i]->name, synthesized[i]->name);
            EXPECT_EQ(clips[i]->sampleRate, synthesized[i]->sampleRate) << synthesized[i]->name;
            EXPECT_EQ(clips[i]->samples, synthesized[i]->samples) << synthesized[i]->name;
        }
    }

    // Lists directories as well as files, without descending into them, and throws if the folder
    // does not exist.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            files.push_back(entry.path());
        return files;
    }

    static inline std::shared_ptr<const SoundBank> made_;
    // The order of these three members matters: the folder is derived from the root and the cache
    // from the folder, and members are initialized in the order they are declared.
    fs::path root_ = TestApp::MakeTempDirectory("fogstep-clips");
    std::string folder_ = ClipCache::FolderIn(root_.string());
    ClipCache cache_{folder_};
};

TEST_F(ClipCacheTest, AClipReadBackIsTheOneSynthesizedAndEveryFileIsWhole) {
    const std::shared_ptr<const SoundBank> first = SoundBank::Start(folder_);
    EXPECT_EQ(first->ReadFromCache(), 0) << "an empty cache holds nothing to read";
    ExpectTheSynthesizedClips(*first);
    const size_t clips = made_->Clips().size();
    ASSERT_EQ(Files().size(), clips) << "one file a clip, no temporary one left";
    for (const fs::path& file : Files()) EXPECT_EQ(file.extension(), ".pcm") << file;

    const std::shared_ptr<const SoundBank> second = SoundBank::Start(folder_);
    EXPECT_EQ(second->ReadFromCache(), static_cast<int>(clips));
    ExpectTheSynthesizedClips(*second);
    EXPECT_NE(second->SynthesisSummary().find(std::to_string(clips) + " read from the cache"),
              std::string::npos);
}

// What an earlier version kept, or a write that never finished, goes once the bank has its clips.
TEST_F(ClipCacheTest, ClipFilesOfNoneOfTheBanksClipsAreRemovedAndOtherFilesKept) {
    // An output stream creates no directories, so the folder has to be there before the files
    // below are written.
    fs::create_directories(folder_);
    const fs::path folder(folder_);
    for (const char* file : {"0123456789abcdef.pcm", "0123456789abcdef.pcm.partial-12-0", "notes.txt"})
        std::ofstream(folder / file) << "kept by someone";
    // A directory whose name ends like a clip file: the clean-up must not go by the name alone.
    fs::create_directory(folder / "old.pcm");

    SoundBank::Start(folder_)->Clips();
    EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.pcm"));
    EXPECT_FALSE(fs::exists(folder / "0123456789abcdef.pcm.partial-12-0"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(folder / "old.pcm"));
    // The two extra entries are notes.txt and the directory old.pcm.
    EXPECT_EQ(Files().size(), made_->Clips().size() + 2);
}

TEST_F(ClipCacheTest, AClipOfAnotherRateOrNameIsKeptInAnotherFile) {
    EXPECT_NE(cache_.PathOf("walk1", kSampleRate), cache_.PathOf("walk1", 48000));
    EXPECT_NE(cache_.PathOf("walk1", kSampleRate), cache_.PathOf("walk2", kSampleRate));
    EXPECT_EQ(fs::path(cache_.PathOf("walk1", kSampleRate)).parent_path(), fs::path(folder_));
}

// Whatever lies under a clip's name that is not that clip whole is never played: the clip is made
// again and its file written anew.
TEST_F(ClipCacheTest, ADamagedShortOrForeignFileIsIgnoredAndMadeAgain) {
    // Fills the folder with whole files, which are then damaged one by one.
    SoundBank::Start(folder_)->Clips();
    const auto path = [&](const std::string& name) { return fs::path(cache_.PathOf(name, kSampleRate)); };
    const auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto write = [](const fs::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    };
    struct Damage {
        const char* clip;
        std::string content;
    };
    // Read before anything is overwritten, because three of the damages are made from it: its
    // first half, the whole of it under another name, and the whole with text added.
    const std::string walk1 = bytes(path("walk1"));
    std::string changedSample = bytes(path("hurt1"));
    // Flips a single bit in the middle byte. The length stays the same, so a check of the size
    // alone would miss it.
    changedSample[changedSample.size() / 2] ^= 0x40;
    const std::vector<Damage> damages = {
        {"walk1", walk1.substr(0, walk1.size() / 2)},  // cut short
        {"hurt1", changedSample},                      // one sample changed
        {"coin1", walk1},                              // another clip's file under this name
        {"eat", "not a clip at all"},                  // a foreign file
        {"levelup", ""},                               // empty
        {"musicMenu", walk1 + "and more"},             // longer than it says
    };
    for (const Damage& damage : damages) write(path(damage.clip), damage.content);
    // The file has to go first, as a directory cannot be created where a file of that name stands.
    fs::remove(path("death"));
    fs::create_directory(path("death"));

    const std::shared_ptr<const SoundBank> again = SoundBank::Start(folder_);
    const int clips = static_cast<int>(made_->Clips().size());
    // Six damaged files and the directory are not read: of 20 clips, 13 would come from the cache.
    EXPECT_EQ(again->ReadFromCache(), clips - static_cast<int>(damages.size()) - 1);
    ExpectTheSynthesizedClips(*again);

    const std::shared_ptr<const SoundBank> mended = SoundBank::Start(folder_);
    // The six files were rewritten by the bank before, so only the clip whose place the directory
    // takes is still missing.
    EXPECT_EQ(mended->ReadFromCache(), clips - 1) << "each file written whole again but the directory";
    ExpectTheSynthesizedClips(*mended);
    EXPECT_TRUE(fs::is_directory(path("death"))) << "nothing the cache did not write is removed";
}

}  // namespace
