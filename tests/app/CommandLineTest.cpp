/*
 * Checks the command line at two levels. The first tests call the parser alone and compare its
 * error text or the options it fills in. The Launcher tests go through the whole launcher, in this
 * process or as the real binary, and check the exit status with the printed text: 0 for success, 2
 * for a usage error and 1 for a run refused or failed because of a file. Each Launcher test works
 * in its own temporary data directory.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameLauncher.h"
#include "scenes/SceneRegistry.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"

namespace {

CommandLine::Result Parse(std::vector<std::string> arguments) {
    return CommandLine::Parse(arguments);
}

// One rejected command line and a fragment its error must contain. Matching a fragment leaves the
// rest of the message free to change.
struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string complaint;
};

// GoogleTest finds this function by the argument's type and uses it to print the case on failure;
// without it the struct would appear as raw bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const BadCommandLine& line, std::ostream* out) {
    *out << testing::PrintToString(line.arguments);
}

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    // The separator is left out while the result is still empty, so {"--frames", "ten"} becomes
    // "--frames ten" with no leading space.
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

class CommandLineRejects : public testing::TestWithParam<BadCommandLine> {};

TEST_P(CommandLineRejects, SaysWhatIsWrong) {
    const CommandLine::Result result = Parse(GetParam().arguments);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(GetParam().complaint), std::string::npos) << result.error;
}

// The cases cover unknown and stray words, missing or unwanted values, values out of range and
// options that exclude or require one another. Some sit on an edge: "12x" starts with a valid
// number, 2026 is not a leap year and so has no 29 February, "nan" parses as a floating-point
// number, and 1e-50 is too small for a float. A new option with a rule of its own belongs here
// with a fragment of its message.
INSTANTIATE_TEST_SUITE_P(
    BadOptions, CommandLineRejects,
    testing::Values(BadCommandLine{{"--fly"}, "unknown option '--fly'"},
                    BadCommandLine{{"stray"}, "unexpected argument 'stray'"},
                    BadCommandLine{{"--frames"}, "--frames needs a value"},
                    BadCommandLine{{"--frames", "ten"}, "--frames expects a whole number of frames"},
                    BadCommandLine{{"--frames", "0"}, "--frames expects a whole number of frames"},
                    BadCommandLine{{"--frames", "12x"}, "got '12x'"},
                    BadCommandLine{{"--seconds", "-1"}, "--seconds expects a number of seconds"},
                    BadCommandLine{{"--seconds", "nan"}, "--seconds expects"},
                    BadCommandLine{{"--seconds", "1e-12"}, "from 0.000001 up"},
                    BadCommandLine{{"--dt", "0"}, "--dt expects a frame time"},
                    BadCommandLine{{"--dt", "2"}, "--dt expects a frame time"},
                    BadCommandLine{{"--dt", "1e-50"}, "from 0.000001 to 1"},
                    BadCommandLine{{"--seed", "-5"}, "--seed expects a whole number"},
                    BadCommandLine{{"--date", "2026-02-29"}, "--date expects a calendar date"},
                    BadCommandLine{{"--daily", "--seed", "3"}, "cannot be combined with --seed"},
                    BadCommandLine{{"--history="}, "--history expects a non-empty value"},
                    BadCommandLine{{"--window", "540"}, "--window expects WIDTHxHEIGHT"},
                    BadCommandLine{{"--window", "10x10"}, "from 120 to 8192"},
                    BadCommandLine{{"--quality", "Ultra"}, "--quality expects Low, Medium, High"},
                    BadCommandLine{{"--at", "soon"}, "--at expects a time in seconds"},
                    BadCommandLine{{"--headless=yes"}, "--headless takes no value"},
                    BadCommandLine{{"--scene="}, "--scene expects a non-empty value"},
                    BadCommandLine{{"--seconds", "2", "--frames", "3"}, "cannot be combined"},
                    BadCommandLine{{"--dev", "--mobile"}, "--dev and --mobile cannot be combined"},
                    BadCommandLine{{"--screenshot", "a.png"},
                                   "--screenshot FILE and --at SECONDS go together"},
                    BadCommandLine{{"--at", "2"}, "--screenshot FILE and --at SECONDS go together"},
                    BadCommandLine{{"--quit-after"}, "--quit-after needs --screenshot"},
                    BadCommandLine{{"--headless", "--screenshot", "a.png", "--at", "1"}, "needs a window"},
                    BadCommandLine{{"--bench-reference=flat"}, "--bench-reference takes no value"},
                    BadCommandLine{{"--stage-finish=1"}, "--stage-finish takes no value"},
                    BadCommandLine{{"--headless", "--bench-reference"}, "--bench-reference measures the"},
                    BadCommandLine{{"--layout="}, "--layout expects a non-empty value"},
                    BadCommandLine{{"--scene", "Game", "--layout", "lab.json"},
                                   "--layout FILE builds the Lab; use it with --scene Lab"}),
    [](const testing::TestParamInfo<BadCommandLine>& info) {
        // GoogleTest needs a unique suffix for every case, made of letters, digits and underscores
        // only, so the joined words pass through CaseLabel first.
        return CaseLabel::Name(Joined(info.param.arguments));
    });

// Mixes both ways of giving a value, "--dt=0.02" and "--seed 42", in one line, so the test also
// shows that they can stand side by side.
TEST(CommandLine, ReadsEveryOptionOfAScriptedRun) {
    const CommandLine::Result result =
        Parse({"--headless", "--frames", "600", "--dt=0.02", "--seed", "42", "--scene", "Game", "--data-dir",
               "/tmp/x", "--mobile", "--quality", "high", "--input", "moves.txt", "--autoplay", "--report",
               "-", "--stats"});
    // Stops the test here on a parse error, printing the message, instead of letting every option
    // below fail in turn.
    ASSERT_TRUE(result.ok()) << result.error;
    const RunOptions& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_FLOAT_EQ(o.FixedFrameSeconds(), 0.02f);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.dataDirectory, "/tmp/x");
    EXPECT_TRUE(o.mobile);
    EXPECT_FALSE(o.developmentRun);
    // The value was given in lower case and still matches; High is 2 when counting from Low as 0.
    EXPECT_EQ(o.quality, 2);
    EXPECT_EQ(o.inputFile, "moves.txt");
    EXPECT_TRUE(o.autoplay);
    // The dash is kept as it stands; the parser does not turn it into a file name.
    EXPECT_EQ(o.reportFile, "-");
    EXPECT_TRUE(o.stats);
}

// The reference option switches the bench on by itself, while the last check shows that the plain
// bench does not bring the references along.
TEST(CommandLine, TheBenchReferenceIsABenchThatAlsoDrawsTheReferences) {
    const CommandLine::Result result = Parse({"--bench-reference", "--stage-finish"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.options.bench);
    EXPECT_TRUE(result.options.benchReference);
    EXPECT_TRUE(result.options.stageFinish);
    EXPECT_FALSE(Parse({"--bench"}).options.benchReference);
}

// The layout option is tied to the Lab scene, so the parser has to recognise that scene by its
// number as well as by its name.
TEST(CommandLine, TheLabTakesALayoutWhetherNamedOrNumbered) {
    for (const char* lab : {"Lab", "2"}) {
        const CommandLine::Result result = Parse({"--scene", lab, "--layout", "bench.json"});
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.options.layoutFile, "bench.json");
    }
}

TEST(CommandLine, WindowedDefaultsArePortraitAndFollowTheClock) {
    const CommandLine::Result plain = Parse({});
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.options.headless);
    EXPECT_EQ(plain.options.windowWidth, 540);
    EXPECT_EQ(plain.options.windowHeight, 960);
    // No frame time is stored unless one is given, which is how a run that follows the clock can
    // be told apart. FixedFrameSeconds still answers with a sixtieth of a second.
    EXPECT_FALSE(plain.options.frameSeconds.has_value());
    EXPECT_FLOAT_EQ(plain.options.FixedFrameSeconds(), 1.0f / 60.0f);

    const CommandLine::Result shot =
        Parse({"--window", "720x1280", "--screenshot", "s.png", "--at", "2.5", "--quit-after"});
    ASSERT_TRUE(shot.ok()) << shot.error;
    EXPECT_EQ(shot.options.windowWidth, 720);
    EXPECT_EQ(shot.options.windowHeight, 1280);
    // Dereferenced without a test of its own, relying on the successful parse asserted above and
    // on the time given in the arguments.
    EXPECT_DOUBLE_EQ(*shot.options.screenshotAt, 2.5);
    EXPECT_TRUE(shot.options.quitAfterScreenshot);
}

// The launcher's answers as a player at a terminal sees them: exit status and what is printed.
class Launcher : public testing::Test {
protected:
    // Runs the launcher in this process and keeps what it printed. Every call overwrites out and
    // err, so the checks after it see only the latest run.
    int Run(std::vector<std::string> arguments) {
        // GoogleTest allows one capture per stream at a time, so each one started here has to be
        // collected below before Run is called again.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = GameLauncher::Run("fogstep", arguments);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    std::string out;
    std::string err;
    // Created anew for every test, since GoogleTest builds a fresh fixture object each time, and
    // deleted in TearDown.
    std::filesystem::path data = TestApp::MakeTempDirectory("fogstep-cli");
    void TearDown() override { std::filesystem::remove_all(data); }
};

TEST_F(Launcher, BadOptionPrintsTheProblemAndTheUsageAndExitsWithTwo) {
    EXPECT_EQ(Run({"--frames", "-3"}), 2);
    EXPECT_NE(err.find("fogstep: --frames expects a whole number of frames"), std::string::npos) << err;
    EXPECT_NE(err.find("Usage: fogstep [options]"), std::string::npos) << err;
    // Both the problem and the usage go to the error stream, so a script reading the output gets
    // nothing.
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Run({"--stage-finish=yes"}), 2);
    EXPECT_NE(err.find("fogstep: --stage-finish takes no value"), std::string::npos) << err;
}

TEST_F(Launcher, HelpAndVersionExitCleanly) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.find("Usage: fogstep [options]"), std::string::npos);
    EXPECT_NE(out.find("--input FILE"), std::string::npos);
    // Takes the names from the registry rather than a fixed list, so a newly registered scene must
    // appear in the help with its number.
    for (const auto& [index, name] : SceneRegistry::Names())
        EXPECT_NE(out.find(name + " (" + std::to_string(index)), std::string::npos) << name << " in " << out;
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(out, CommandLine::VersionText() + "\n");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(out.rfind("fogstep ", 0), 0u);
}

TEST_F(Launcher, UnknownSceneIsAUsageErrorThatListsTheScenes) {
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data.string(), "--scene", "Gmae"}), 2);
    EXPECT_NE(err.find("fogstep: unknown scene 'Gmae'; the scenes are: MainMenu (0), Game (1), Lab (2), "
                       "Modules (3), Hex (4), Prototypes (5)\n"),
              std::string::npos)
        << err;
    // A number outside the registered 0 to 5 is refused in the same way as a misspelt name.
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data.string(), "--scene", "99"}), 2);
    EXPECT_NE(err.find("unknown scene '99'; the scenes are: MainMenu (0)"), std::string::npos) << err;
}

// Tries both sides of the limit: index 24 is the first one past the catalogue's 0 to 23 and 23 is
// the last valid one. The status is 1 and not 2, because the command line itself is well formed
// and the fault lies in the file.
TEST_F(Launcher, ALabStoryPastTheCatalogueIsRefusedBeforeTheLabIsBuilt) {
    const std::filesystem::path layout = data / "story.json";
    const std::vector<std::string> lab = {"--headless", "--frames", "1",        "--data-dir",   data.string(),
                                          "--scene",    "Lab",      "--layout", layout.string()};
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the launcher reads it.
    std::ofstream(layout) << R"({"grid": ["#"], "start": [0, 0], "story": 24})";
    EXPECT_EQ(Run(lab), 1);
    EXPECT_NE(err.find("fogstep: " + layout.string() +
                       ": story: expected the index of a story event in the catalogue "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("events.json (0 to 23), got 24"), std::string::npos) << err;
    // Overwrites the same file, so the second run differs from the first only in the story index.
    std::ofstream(layout) << R"({"grid": ["#"], "start": [0, 0], "story": 23})";
    EXPECT_EQ(Run(lab), 0) << err;
}

TEST_F(Launcher, ScriptMadeAtAnotherFrameTimeIsToldOnceAndStillPlays) {
    const std::filesystem::path script = data / "moves.txt";
    std::ofstream(script) << "# recorded at 50 frames a second\ndt 0.02\n0.5 swipe up\n";
    const std::vector<std::string> run = {"--headless", "--frames",     "2", "--data-dir", data.string(),
                                          "--input",    script.string()};
    EXPECT_EQ(Run(run), 0);
    // Compares the whole error text and not a fragment, which is what proves that the notice
    // appears once and with nothing else. The figure 0.016666668 is a sixtieth of a second held in
    // a float.
    EXPECT_EQ(err,
              "fogstep: " + script.string() +
                  " was made at 0.02 s a frame but this run steps 0.016666668 s a frame, so the replay may "
                  "play out differently (give --dt 0.02 to match)\n");
    // The same run with the script's own frame time; the notice has to disappear completely.
    std::vector<std::string> matching = run;
    matching.insert(matching.end(), {"--dt", "0.02"});
    EXPECT_EQ(Run(matching), 0);
    EXPECT_EQ(err, "");
}

// The real binary, so nothing in the test process stands between the script and the open call.
TEST_F(Launcher, ScriptThatIsAPipeIsRefusedWithoutWaitingForAWriter) {
    const std::filesystem::path pipe = data / "moves.fifo";
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does so here. A launcher that simply opened the script would hang.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path log = data / "log.txt";
    // The timeout turns a hang into a failed check: it ends the program after 60 seconds and exits
    // with 124 instead of the expected 1. Output and errors both go to the log, which is read back
    // below.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout 60 " + std::string(FOGSTEP_BINARY) +
                                " --headless --frames 1 --data-dir " + data.string() + " --input " +
                                pipe.string() + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. The exit code can be read from it only
    // if the shell ended normally, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream file(log);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("'" + pipe.string() + "' is a pipe, expected a regular file"), std::string::npos)
        << text;
}

TEST_F(Launcher, BadInputScriptNamesFileAndLineAndRunsNothing) {
    const std::filesystem::path script = data / "moves.txt";
    std::ofstream(script) << "# warm up\n0.5 swipe up\n1.0 swipe sideways\n";
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data.string(), "--input", script.string(),
                   "--report", "-"}),
              1);
    EXPECT_NE(err.find(script.string() +
                       ":3: expected up, down, left, right or a pixel vector DX DY after 'swipe', "
                       "got 'sideways'"),
              std::string::npos)
        << err;
    EXPECT_TRUE(out.empty()) << "no report for a run that never started";
}

// Tries a missing folder, a pipe and a directory as the report's destination. Each has to end with
// status 1 and a message that names the path and the reason.
TEST_F(Launcher, UnwritableReportFailsTheRunWithoutWaitingOnIt) {
    const std::string pipe = (data / "pipe").string();
    // Nobody reads from this pipe, so a plain open for writing would wait for ever; the test
    // finishes only if the launcher turns the pipe down first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, const char*> cases[] = {
        {(data / "missing-folder" / "report.json").string(), "cannot be opened: No such file or directory"},
        {pipe, "is a pipe, expected a regular file"},
        {data.string(), "is a directory, expected a regular file"},
    };
    for (const auto& [report, problem] : cases) {
        EXPECT_EQ(Run({"--headless", "--frames", "2", "--data-dir", data.string(), "--report", report}), 1);
        // The path is part of the expected text, so a message naming another file would not pass.
        EXPECT_NE(err.find("the report could not be written: '" + report + "' " + problem), std::string::npos)
            << err;
    }
}

}  // namespace
