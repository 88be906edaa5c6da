#pragma once

#include <string>
#include <string_view>
#include <vector>

// The page's query string as the game's command line: "?seed=5&skipIntro=1&autoplay" becomes
// "--seed 5 --skip-intro --autoplay". Each key turns from camelCase into the option's own words;
// an option without a value is given by "=1" or by its bare key and left out by "=0"; any other
// value for it is handed on as "--option=value" for the command line to refuse. Keys and
// values are URL-decoded. Nothing is checked here: CommandLine refuses what it does not know with
// its own message.
class QueryArguments {
public:
    static std::vector<std::string> FromQuery(std::string_view query);
    // "skipIntro" -> "--skip-intro".
    static std::string OptionFor(std::string_view key);
    // "%2Ftmp%2Fa+b" -> "/tmp/a b"; a broken escape is kept as it is.
    static std::string Decode(std::string_view text);
};
