#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

struct CheckResult {
    int status = -1;
    std::string output;
};

// The status is the command's exit code, or -1 if the pipe did not open or the command was ended
// by a signal.
CheckResult Run(const std::string& command) {
    CheckResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A throw-away repository with the naming check, its style and one committed class whose old
// field breaks the style; a test changes the class and runs the check against that commit.
class NamingRepository {
public:
    NamingRepository() : root_(TestApp::MakeTempDirectory("fogstep-naming")) {
        fs::create_directories(root_ / "scripts");
        fs::create_directories(root_ / "src/toy");
        fs::create_directories(root_ / "build-test");
        fs::copy_file(fs::path(FOGSTEP_SOURCE_DIR) / "scripts/check-naming.sh",
                      root_ / "scripts/check-naming.sh");
        fs::copy_file(fs::path(FOGSTEP_SOURCE_DIR) / ".clang-tidy", root_ / ".clang-tidy");
        std::ofstream(root_ / "build-test/compile_commands.json")
            << R"([{"directory": ")" << root_.string()
            << R"(", "command": "c++ -std=c++20 -Isrc -c src/toy/Toy.cpp", )"
            << R"("file": ")" << (root_ / "src/toy/Toy.cpp").string() << R"("}])";
        // The class is written before the commit, so that 'count' is already part of HEAD and does
        // not count as a new name later.
        WriteToy("    int count;\n", "");
        // The name and email are passed on the command line so that the commit does not depend on
        // the git settings of the machine.
        Git("init -q && git add -A && git -c user.name=t -c user.email=t@t commit -qm toy");
    }
    ~NamingRepository() { fs::remove_all(root_); }

    // The class with these private fields, and Toy.cpp with these extra functions.
    void WriteToy(const std::string& fields, const std::string& functions) {
        // Opening the stream empties the file, so a call replaces the whole class: a field that
        // should stay, such as count, has to be passed again. The stream closes at the end of the
        // statement, before the check reads the file.
        std::ofstream(root_ / "src/toy/Toy.h")
            << "#pragma once\n\nclass Toy {\npublic:\n    int Count() const;\n\n"
            << "private:\n"
            << fields << "};\n";
        std::ofstream(root_ / "src/toy/Toy.cpp")
            << "#include \"toy/Toy.h\"\n\nint Toy::Count() const { return 0; }\n"
            << functions;
    }
    CheckResult Check() {
        return Run("cd " + root_.string() +
                   " && FOGSTEP_NAMING_BUILD=build-test scripts/check-naming.sh HEAD");
    }

private:
    // A failed command is recorded as a test failure but does not stop the constructor.
    void Git(const std::string& arguments) {
        const std::string command = "cd " + root_.string() + " && git " + arguments;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    fs::path root_;
};

bool HaveClangTidy() {
    return std::system("command -v clang-tidy >/dev/null 2>&1 && command -v git >/dev/null 2>&1") == 0;
}

// A changed header is checked through the sources that include it, a changed source alone.
TEST(CheckNaming, NamesOnlyTheNewNamesThatBreakTheStyle) {
    if (!HaveClangTidy()) GTEST_SKIP() << "clang-tidy or git is not installed";
    struct Case {
        const char* fields;
        const char* functions;
        const char* flagged;
    };
    // Of the new fields only total is at fault: sum_ and m_volume keep to the style, and count is
    // old. The second case does the same for functions in the source file.
    const Case cases[] = {
        {"    int count;\n    int total;\n    int sum_;\n    int m_volume;\n", "", "private member 'total'"},
        {"    int count;\n", "\nvoid do_it() {}\nvoid DoIt() {}\n", "global function 'do_it'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flagged);
        NamingRepository repository;
        repository.WriteToy(c.fields, c.functions);
        const CheckResult result = repository.Check();
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(c.flagged), std::string::npos) << result.output;
        // The quotes are part of the search, so 'count' is not found inside a longer name. A name
        // that the current case does not use passes trivially.
        for (const char* kept : {"'count'", "'sum_'", "'m_volume'", "'DoIt'"}) {
            EXPECT_EQ(result.output.find(kept), std::string::npos) << kept << " passes: " << result.output;
        }
    }
}

TEST(CheckNaming, PassesWhenEveryNewNameKeepsToTheStyle) {
    if (!HaveClangTidy()) GTEST_SKIP() << "clang-tidy or git is not installed";
    NamingRepository repository;
    repository.WriteToy("    int count;\n    int total_;\n", "\nvoid DoIt() {}\n");
    const CheckResult result = repository.Check();
    EXPECT_EQ(result.status, 0) << result.output;
    // The message shows that the script got as far as its verdict, which status 0 alone would not.
    EXPECT_NE(result.output.find("every name added since HEAD keeps to the style"), std::string::npos)
        << result.output;
}

}  // namespace
