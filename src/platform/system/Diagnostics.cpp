#include "platform/system/Diagnostics.h"

#include <algorithm>
#include <cstdio>

std::string Diagnostic::Describe() const {
    const std::string subject = objectName.empty() ? origin : origin + " on " + objectName;
    return subject + ": " + message;
}

void Diagnostics::Report(std::string message, std::string_view objectName, compat::source_location where) {
    Diagnostic diagnostic{std::move(message), FunctionName(where.function_name()), std::string(objectName)};
    if (echo_) std::fprintf(stderr, "diagnostic: %s\n", diagnostic.Describe().c_str());
    // Misuse inside a loop must not grow without bound; the first reports tell the story.
    constexpr size_t kMaxEntries = 1000;
    if (entries_.size() < kMaxEntries) entries_.push_back(std::move(diagnostic));
}

bool Diagnostics::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Diagnostic& diagnostic) {
        return diagnostic.Describe().find(text) != std::string::npos;
    });
}

std::string Diagnostics::FunctionName(std::string_view signature) {
    // The name is the word before the argument list; brackets of templates may hold spaces and
    // parentheses of their own (a return type of std::function<void()>).
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && c == ' ') {
            start = i + 1;
        } else if (depth == 0 && c == '(') {
            signature = signature.substr(0, i);
            break;
        }
    }
    std::string_view name = signature.substr(std::min(start, signature.size()));
    while (!name.empty() && (name.front() == '*' || name.front() == '&')) name.remove_prefix(1);
    return std::string(name);
}
