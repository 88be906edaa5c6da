/*
 * Checks how tuning text is refused and how an accepted tuning reaches a run. Most bad inputs are
 * the shipped file with a single value changed by ShippedWith, so that one complaint can be
 * expected. The parameterised test calls the parser directly, while the fixture further down
 * writes files and goes through GameLauncher::Run, checking its exit status, its stderr and its
 * report.
 */
#include "scenes/TuningReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameLauncher.h"
#include "support/TestApp.h"

namespace {

using Json = nlohmann::json;

// Parsed afresh on each call, so a caller may change its copy without touching another case.
Json ShippedJson() {
    std::ifstream file(TuningReader::DefaultFile());
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// The shipped file with the value at `pointer` replaced, or removed when there is none.
std::string ShippedWith(const std::string& pointer, const std::optional<Json>& value) {
    Json root = ShippedJson();
    // The pointer is a JSON Pointer: "/enemies/strengthByRow/1/healthFactor" picks the second step
    // of the list, which the reader's complaint writes as strengthByRow[1].
    const Json::json_pointer at(pointer);
    if (value) {
        // Indexing a mutable document by pointer adds a key that is absent, which is how
        // "/world/restIntervall" becomes an unknown field instead of an error here.
        root[at] = *value;
    } else {
        // Erasing has to go through the parent object, by the last part of the pointer: for
        // "/enemies/brute/health" it takes "health" out of the brute.
        root[at.parent_pointer()].erase(at.back());
    }
    return root.dump();
}

// `name` becomes the test's name as it stands, so it may hold only letters, digits and underscores
// and must differ from the others. `complaint` need only be a part of the error.
struct Refusal {
    const char* name;
    std::string text;
    const char* complaint;
};

class TuningRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(TuningRefuses, NamingTheFileTheEntryAndTheField) {
    const TuningReader::Result read = TuningReader::Parse(GetParam().text, "tuning.json");
    EXPECT_FALSE(read.ok());
    EXPECT_FALSE(read.tuning);
    EXPECT_NE(read.error.find(GetParam().complaint), std::string::npos) << read.error;
    // Searching backwards from position 0 can match only at the start, so the error must open with
    // the name given to Parse, not just contain it.
    EXPECT_EQ(read.error.rfind("tuning.json: ", 0), 0u) << read.error;
}

// Some complaints quote limits that come from the shipped file. The row width case sets max to 4
// and expects "at least min (6)", so a new shipped minimum needs a new text here. A string value
// such as "100" is stored as JSON text, hence the double quotes inside the quoted value.
INSTANTIATE_TEST_SUITE_P(
    Fields, TuningRefuses,
    testing::Values(
        Refusal{"not_json", "{\"world\": ", "not JSON"},
        Refusal{"not_an_object", "[1, 2]", "the tuning: expected an object with its fields, got '[1,2]'"},
        Refusal{"section_not_an_object", ShippedWith("/traps", 3),
                "traps: expected an object with its fields"},
        Refusal{"misspelt_field", ShippedWith("/world/restIntervall", 45),
                "world: unknown field 'restIntervall'"},
        Refusal{"missing_field", ShippedWith("/enemies/brute/health", std::nullopt),
                "enemies.brute.health: missing; expected a whole number"},
        Refusal{"whole_number_as_text", ShippedWith("/survival/startingHealth", "100"),
                "survival.startingHealth: expected a whole number from 1 to 1000000, got '\"100\"'"},
        Refusal{"whole_number_with_a_fraction", ShippedWith("/traps/spikes/damage", 8.5),
                "traps.spikes.damage: expected a whole number from 0 to 1000000, got '8.5'"},
        Refusal{"row_before_the_strip", ShippedWith("/enemies/beetle/firstRow", -1),
                "enemies.beetle.firstRow: expected a whole number from 0"},
        Refusal{"seconds_of_zero", ShippedWith("/enemies/spitter/shot/waitTime", 0),
                "enemies.spitter.shot.waitTime: expected a number above 0 and at most 3600, got '0'"},
        Refusal{"fraction_above_one", ShippedWith("/world/objectsIntensity", 1.5),
                "world.objectsIntensity: expected a number from 0 to 1, got '1.5'"},
        Refusal{"chance_pair_of_one", ShippedWith("/traps/arrowTowers/chance", Json::array({0.5})),
                "traps.arrowTowers.chance: expected [chance at no danger, chance at full danger], each from "
                "0 to 1"},
        Refusal{"chance_above_one", ShippedWith("/world/holes/chance", Json::array({0.1, 2})),
                "world.holes.chance: expected [chance at no danger"},
        Refusal{"rows_narrower_at_most_than_at_least", ShippedWith("/world/rowWidth/max", 4),
                "world.rowWidth.max: expected a whole number of at least min (6), got '4'"},
        Refusal{"strength_steps_not_a_list", ShippedWith("/enemies/strengthByRow", Json::object()),
                "enemies.strengthByRow: expected a list of up to 100 steps"},
        Refusal{"strength_step_that_weakens", ShippedWith("/enemies/strengthByRow/1/healthFactor", 0),
                "enemies.strengthByRow[1].healthFactor: expected a whole number from 1 to 1000, got '0'"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(Tuning, AMissingFileIsNamed) {
    const TuningReader::Result read = TuningReader::Read("/nonexistent/tuning.json");
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("/nonexistent/tuning.json"), std::string::npos) << read.error;
}

// GoogleTest makes a new fixture object for each test, so each has its own folder, removed with
// what the run left in it.
class TuningOnTheCommandLine : public testing::Test {
protected:
    ~TuningOnTheCommandLine() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& text) {
        const std::string file = (folder_ / "tuning.json").string();
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is handed out.
        std::ofstream(file) << text;
        return file;
    }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_ = TestApp::MakeTempDirectory("fogstep-tuning");
};

TEST_F(TuningOnTheCommandLine, ABadFileStopsTheRunWithStatus1BeforeAnyScene) {
    const std::string file = Write(ShippedWith("/world/coins/chance", "often"));
    // Capture has to begin before the run and end before the checks; the text is then printed if
    // the expectation fails.
    testing::internal::CaptureStderr();
    const int status = GameLauncher::Run(
        "fogstep", {"--headless", "--frames", "1", "--data-dir", Path("data"), "--tuning", file});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find(file + ": world.coins.chance: expected a number from 0 to 1"), std::string::npos)
        << said;
}

TEST_F(TuningOnTheCommandLine, TheReportNamesTheFileInForce) {
    const std::string file = Write(ShippedWith("/survival/startingHealth", 40));
    const std::string report = Path("report.json");
    // Asserted, not expected, because the report read below exists only if the run got as far as
    // writing it.
    ASSERT_EQ(
        GameLauncher::Run("fogstep", {"--headless", "--frames", "2", "--scene", "Game", "--skip-intro",
                                      "--data-dir", Path("data"), "--tuning", file, "--report", report}),
        0);
    const Json written = Json::parse(std::ifstream(report));
    EXPECT_EQ(written["tuning"], file);
    // 40 is the value put into the file, so the tuning has reached the player and not only the
    // report's "tuning" entry.
    EXPECT_EQ(written["health"], 40);
}

}  // namespace
