/*
 * Keeps a running play count per clip name in an ordered map, whose transparent comparison lets
 * lookups take a string_view without building a string.
 */
#include "platform/audio/PlayCounts.h"

void PlayCounts::Add(std::string_view clip) {
    auto found = byClip_.find(clip);
    if (found == byClip_.end()) {
        byClip_.emplace(std::string(clip), 1);
    } else {
        ++found->second;
    }
}

int PlayCounts::Of(std::string_view clip) const {
    auto found = byClip_.find(clip);
    return found == byClip_.end() ? 0 : found->second;
}
