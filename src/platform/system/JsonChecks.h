#pragma once

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The pieces every reader of a JSON content file shares, so each names the mistake the same way:
// "objects[2].template: expected a template name, got '7'".
class JsonChecks {
public:
    using Json = nlohmann::json;

    // Lists and objects nested deeper than this are refused before parsing: the printer of quoted
    // values walks them recursively, and no content file of the game comes near.
    static constexpr int kMostNesting = 100;

    // Parses text into root, or returns "FILE: not JSON: ..." (a syntax error, or a number too
    // large for a double), or "FILE: line L, column C: ..." for nesting deeper than kMostNesting.
    static std::string Parse(std::string_view text, const std::string& fileName, Json& root);

    // A value fit to quote in a message: short, control bytes escaped.
    static std::string Shown(const Json& value);
    static std::string Expected(const std::string& where, const std::string& what, const Json& got);
    // "list[index]".
    static std::string Entry(const std::string& list, size_t index);
    // "where.field", or the field alone at the top of the file.
    static std::string Field(const std::string& where, std::string_view field);
    // Every field of object must be one of known, so a misspelt field is named instead of ignored.
    static std::string CheckFields(const Json& object, const std::string& where,
                                   std::initializer_list<std::string_view> known);
};
