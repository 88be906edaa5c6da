#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the game's content files (layouts, story events) lie. A copied or installed program
// finds them beside itself, in <program's folder>/assets, or in an installed tree's
// <program's folder>/../share/fogstep/assets; a program run from its build tree falls back to
// the source tree's assets folder, which the browser build also embeds at that path.
class AssetDirectory {
public:
    // The path of a content file, such as "story/events.json", in the assets folder in use.
    static std::string File(std::string_view relative);
    // The assets folder a program in programFolder uses: the first of the places above that is
    // a folder.
    static std::filesystem::path For(const std::filesystem::path& programFolder);
    // The folder of the running program; empty where it cannot be told.
    static std::filesystem::path ProgramFolder();
};
