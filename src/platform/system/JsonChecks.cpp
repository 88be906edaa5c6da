/*
 * Parses JSON content files and words the complaints about them. Parse scans the brackets first,
 * and only text that passes reaches the library's parser, whose exceptions are turned into
 * returned strings. Parse and CheckFields return an empty string for success; the other helpers
 * build the paths and quoted values that messages are made of.
 */
#include "platform/system/JsonChecks.h"

#include "platform/system/InputFile.h"

namespace {

// Finds the first bracket that opens a list or object past the allowed depth, outside strings.
std::string CheckNesting(std::string_view text, const std::string& fileName) {
    int depth = 0;
    size_t line = 1;
    size_t column = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        // Brackets inside a string are text, not nesting. A backslash shields just the next
        // character, so an escaped quote does not end the string, while a quote after a doubled
        // backslash does.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') inString = true;
        // A stray closing bracket holds the depth at zero; the parser is left to report it.
        if (c == ']' || c == '}') depth = depth > 0 ? depth - 1 : 0;
        // The bracket is counted before the comparison: the 100th open level passes and the 101st
        // is reported at its own position.
        if ((c == '[' || c == '{') && ++depth > JsonChecks::kMostNesting) {
            return fileName + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
                   ": lists and objects nested more than " + std::to_string(JsonChecks::kMostNesting) +
                   " deep; expected a flatter file";
        }
    }
    return {};
}

}  // namespace

std::string JsonChecks::Parse(std::string_view text, const std::string& fileName, Json& root) {
    if (std::string error = CheckNesting(text, fileName); !error.empty()) return error;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed code; the rest says where and what.
        const std::string what = error.what();
        const size_t close = what.find("] ");
        return fileName + ": not JSON: " + (close == std::string::npos ? what : what.substr(close + 2));
    }
    return {};
}

std::string JsonChecks::Shown(const Json& value) {
    return InputFile::Quote(value.dump(), 40);
}

std::string JsonChecks::Expected(const std::string& where, const std::string& what, const Json& got) {
    return where + ": expected " + what + ", got " + Shown(got);
}

std::string JsonChecks::Entry(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

std::string JsonChecks::Field(const std::string& where, std::string_view field) {
    return where.empty() ? std::string(field) : where + "." + std::string(field);
}

std::string JsonChecks::CheckFields(const Json& object, const std::string& where,
                                    std::initializer_list<std::string_view> known) {
    // Stops at the first unknown field and lists the known ones beside it; a known field that is
    // absent is no error here.
    for (const auto& item : object.items()) {
        bool found = false;
        for (std::string_view name : known) found = found || item.key() == name;
        if (found) continue;
        std::string names;
        for (std::string_view name : known) names += (names.empty() ? "" : ", ") + std::string(name);
        return (where.empty() ? "" : where + ": ") + "unknown field " + InputFile::Quote(item.key()) +
               "; expected " + names;
    }
    return {};
}
