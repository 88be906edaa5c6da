/*
 * Pins how a page's query string becomes the argument list that the command line parses. A table
 * compares whole lists, order included; a second test feeds the result to CommandLine::Parse and
 * looks for the complaint there, since FromQuery returns arguments and no error.
 */
#include "app/QueryArguments.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// An option and its value are separate entries: "seed=1" must give "--seed" and then "1".
struct QueryCase {
    std::string query;
    std::vector<std::string> arguments;
};

class QueryArgumentsTranslates : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryArgumentsTranslates, IntoTheGamesOwnOptions) {
    EXPECT_EQ(QueryArguments::FromQuery(GetParam().query), GetParam().arguments);
}

// The leading question mark is optional. "%zz" and the cut-off "%4" are no valid escapes and must
// stay as written, not be dropped.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryArgumentsTranslates,
    testing::Values(QueryCase{"", {}}, QueryCase{"?", {}},
                    QueryCase{"?seed=1&scene=Game&skipIntro=1&autoplay=1&frames=600&dt=0.016666668",
                              {"--seed", "1", "--scene", "Game", "--skip-intro", "--autoplay", "--frames",
                               "600", "--dt", "0.016666668"}},
                    // A bare key and "=1" give a flag, "=0" leaves it out; a valued option keeps 0 and 1.
                    QueryCase{"autoplay&dev=0&stats=1&frames=1&seed=0",
                              {"--autoplay", "--stats", "--frames", "1", "--seed", "0"}},
                    // Values and keys are URL-decoded; empty pairs are skipped.
                    QueryCase{"layout=%2Ftmp%2Fmy+lab.json&&scene=Lab&",
                              {"--layout", "/tmp/my lab.json", "--scene", "Lab"}},
                    QueryCase{"scene=%zzLab%4", {"--scene", "%zzLab%4"}},
                    // What the command line refuses reaches it as it was written.
                    QueryCase{"autoplay=yes&fly=high&seed", {"--autoplay=yes", "--fly=high", "--seed"}}));

TEST(QueryArguments, PassesMistakesOnToTheCommandLinesOwnMessages) {
    struct Mistake {
        std::string query;
        std::string complaint;
    };
    for (const Mistake& mistake :
         {Mistake{"fly=high", "unknown option '--fly'"}, Mistake{"seed", "--seed needs a value"},
          Mistake{"autoplay=yes", "--autoplay takes no value"},
          Mistake{"frames=ten", "--frames expects a whole number of frames"}}) {
        // The complaint may stand anywhere in the error. If Parse accepted the arguments and left
        // the error empty, the search would fail and so would the test.
        const CommandLine::Result parsed = CommandLine::Parse(QueryArguments::FromQuery(mistake.query));
        EXPECT_NE(parsed.error.find(mistake.complaint), std::string::npos)
            << mistake.query << ": " << parsed.error;
    }
}

}  // namespace
