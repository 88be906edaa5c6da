/*
 * Finds the content folder at run time: File takes the folder of the running executable from
 * ProgramFolder, For probes the places around it, and the relative name is joined to the one
 * chosen. Nothing is cached, so each File call probes the disk again.
 */
#include "platform/system/AssetDirectory.h"

#include <system_error>

std::string AssetDirectory::File(std::string_view relative) {
    return (For(ProgramFolder()) / relative).string();
}

std::filesystem::path AssetDirectory::For(const std::filesystem::path& programFolder) {
    if (!programFolder.empty()) {
        for (const std::filesystem::path& place :
             {programFolder / "assets", programFolder / ".." / "share" / "fogstep" / "assets"}) {
            // With an error_code, a place that is missing or cannot be examined counts as no
            // folder instead of throwing.
            std::error_code error;
            if (std::filesystem::is_directory(place, error)) return place.lexically_normal();
        }
    }
    return FOGSTEP_ASSET_DIR;
}

std::filesystem::path AssetDirectory::ProgramFolder() {
#ifdef __EMSCRIPTEN__
    // The program the browser build runs in is node or the page, not the game.
    return {};
#else
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
#endif
}
