/*
 * Holds the text in an optional that Read copies out and SetAside empties.
 */
#include "platform/store/MemoryLastRun.h"

bool MemoryLastRun::Read(std::optional<std::string>& text, std::string&) const {
    text = text_;
    return true;
}

std::string MemoryLastRun::SetAside() {
    text_.reset();
    return "; it is forgotten with the session";
}
