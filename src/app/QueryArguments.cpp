/*
 * Splits a query string at each '&' and turns the pairs into command-line words. FromQuery hands
 * each piece to AddPair, which cuts it at the first '=', decodes both halves, builds the option
 * name and asks CommandLine whether that option takes a value. Splitting comes before decoding, so
 * an encoded '&' or '=' stays inside its key or value.
 */
#include "app/QueryArguments.h"

#include <cctype>
#include <optional>

#include "app/CommandLine.h"

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The words of one "key=value" pair, appended to arguments.
void AddPair(std::string_view pair, std::vector<std::string>& arguments) {
    const size_t equals = pair.find('=');
    // Without an '=' equals is npos, and substr then takes the whole pair as the key.
    const std::string key = QueryArguments::Decode(pair.substr(0, equals));
    // Drops empty pieces, as between the two '&' of "a=1&&b=1", and pairs with no key, such as
    // "=5".
    if (key.empty()) return;
    const std::string option = QueryArguments::OptionFor(key);
    const bool hasValue = equals != std::string_view::npos;
    const std::string value = hasValue ? QueryArguments::Decode(pair.substr(equals + 1)) : std::string();
    if (CommandLine::TakesValue(option)) {
        arguments.push_back(option);
        // A bare key pushes the option alone, while "key=" also pushes an empty word as its value.
        if (hasValue) arguments.push_back(value);
    } else if (!hasValue || value == "1") {
        arguments.push_back(option);
    } else if (value != "0") {
        // Kept whole, so that the command line names the option that takes no value.
        arguments.push_back(option + "=" + value);
    }
}

}  // namespace

std::vector<std::string> QueryArguments::FromQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<std::string> arguments;
    while (!query.empty()) {
        const size_t end = query.find('&');
        AddPair(query.substr(0, end), arguments);
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return arguments;
}

std::string QueryArguments::OptionFor(std::string_view key) {
    std::string option = "--";
    for (const char c : key) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            option += '-';
            option += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            option += c;
        }
    }
    return option;
}

std::string QueryArguments::Decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
            continue;
        }
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::optional<int> high = HexDigit(text[i + 1]);
            const std::optional<int> low = HexDigit(text[i + 2]);
            if (high && low) {
                // For "%2F" the digits are 2 and 15, so 2 * 16 + 15 = 47, the code of '/'.
                decoded += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}
