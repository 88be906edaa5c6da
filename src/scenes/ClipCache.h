#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// The sound bank's clips kept on disk between launches, so a launch reads them back instead of
// making them again. Each clip is one file, `<key>.pcm`, whose name is the hash of everything the
// samples follow from: the clip's name in the bank (which names its recipe), the synthesizer's
// version, the game's version and the sample rate. A file is used only when it is whole and
// holds exactly what its name promises; any other is ignored and written anew. Files are written
// to a temporary name and renamed into place, so a reader sees a whole file or none.
class ClipCache {
public:
    // folder: where the files are kept; it is made at the first write.
    explicit ClipCache(std::string folder);

    // The clip kept for name at sampleRate, if a sound file for it is there.
    std::optional<AudioClip> Read(const std::string& name, int sampleRate) const;
    // Keeps the clip; a cache that cannot be written simply keeps nothing.
    void Write(const AudioClip& clip) const;

    // Removes the clip files and unfinished writes in the folder that are none of these clips' files,
    // such as those an earlier version made, so the cache never grows past one set of clips. Files of
    // other kinds are left alone.
    void KeepOnly(const std::vector<std::string>& names, int sampleRate) const;

    // The file a clip of that name and rate is kept in.
    std::string PathOf(std::string_view name, int sampleRate) const;
    const std::string& Folder() const { return folder_; }

    // The cache's place in a data folder.
    static std::string FolderIn(const std::string& dataFolder);

private:
    static uint64_t KeyOf(std::string_view name, int sampleRate);

    std::string folder_;
};
