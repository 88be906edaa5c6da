#include "platform/system/JsonChecks.h"

#include "platform/system/InputFile.h"

std::string JsonChecks::Parse(std::string_view text, const std::string& fileName, Json& root) {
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
