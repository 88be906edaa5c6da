#pragma once

#include <string_view>
#include <vector>

// Decodes UTF-8 text into code points; a malformed byte reads as U+FFFD and decoding goes on.
class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static constexpr char32_t kReplacement = 0xFFFD;
};
