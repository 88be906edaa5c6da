/*
 * Runs the layer check script on small made-up source trees and compares its exit status and its
 * messages with what the layer order allows. A case gives a source path and one include line; the
 * helper writes that file into a new temporary directory, runs the script on it through a shell
 * and collects the output. The tests then expect status 0 for a permitted include and 1 for a
 * forbidden one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestApp.h"

namespace {

// The path is relative to the root of the tree, and the include is the whole directive as it is
// written into the file.
struct LayerCase {
    const char* file;
    const char* include;
    bool allowed;
};

struct CheckResult {
    int status = -1;
    std::string output;
};

// Runs the layer check over a throw-away tree holding one source file whose second line is the
// include.
CheckResult CheckTreeWith(const LayerCase& source) {
    const std::filesystem::path root = TestApp::MakeTempDirectory("fogstep-layers");
    const std::filesystem::path file = root / source.file;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "// A file under check.\n" << source.include << "\n";
    // The script comes from the real source tree while the tree to check is its argument. Standard
    // error is joined to standard output, because popen reads only the latter.
    const std::string command =
        std::string(FOGSTEP_SOURCE_DIR) + "/scripts/check-layers.sh " + root.string() + " 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // pclose returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256, and
    // WEXITSTATUS turns it back into 1. A pipe that did not open or a script ended by a signal
    // gives -1, which matches neither expected status.
    const int status = pipe ? pclose(pipe) : -1;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(root);
    return result;
}

TEST(CheckLayers, NamesFileLineAndIncludeThatCrossesALayer) {
    // Permission can hang on the single file and not just on its folder: src/gl/GlApi.h may
    // include epoxy, src/gl/ShadowMap.h may not. The last case has spaces after the hash sign,
    // which must not hide the include.
    const LayerCase cases[] = {
        {"src/player/Hop.cpp", "#include \"world/TilesGenerator.h\"", true},
        {"src/enemies/Enemy.cpp", "#include \"survival/PlayerExperience.h\"", true},
        {"src/traps/Arrow.cpp", "#include \"enemies/Enemy.h\"", true},
        {"src/story/Effect.cpp", "#include \"frontend/AudioManager.h\"", true},
        {"src/prototypes/PC2.cpp", "#include \"player/GroundProbe.h\"", true},
        {"src/world/Row.cpp", "#include \"player/PlayerSquare.h\"", false},
        {"src/player/PlayerSquare.cpp", "#include \"enemies/Enemy.h\"", false},
        {"src/player/PlayerSquare.cpp", "#include \"survival/BerryBush.h\"", false},
        {"src/enemies/Enemy.cpp", "#include \"traps/FlameThrower.h\"", false},
        {"src/frontend/Numbers.cpp", "#include \"player/PlayerSquare.h\"", false},
        {"src/survival/Hunger.cpp", "#include \"story/StoryHunger.h\"", false},
        {"src/scenes/Rig.cpp", "#include \"synth/SynthVoice.h\"", true},
        {"src/app/Launcher.cpp", "#include \"desktop/DesktopRunner.h\"", true},
        {"src/desktop/Window.h", "#include <SDL.h>", true},
        {"src/desktop/Runner.cpp", "#include \"gl/SceneRenderer.h\"", true},
        {"src/gl/GlApi.h", "#include <epoxy/gl.h>", true},
        {"src/gl/ShadowMap.cpp", "#include \"platform/render/Light.h\"", true},
        {"src/gl/ShadowMap.h", "#include <epoxy/gl.h>", false},
        {"src/gl/Screenshot.cpp", "#include <GLES3/gl3.h>", false},
        {"src/gl/UiRenderer.cpp", "#include <SDL.h>", false},
        {"src/gl/SceneRenderer.cpp", "#include \"desktop/Window.h\"", false},
        {"src/gl/SceneRenderer.h", "#include \"world/Strip.h\"", false},
        {"src/desktop/Runner.cpp", "#include \"frontend/Pause.h\"", false},
        {"src/desktop/Runner.h", "#include \"app/RunOptions.h\"", false},
        {"src/platform/object/Scene.h", "#include \"player/PlayerSquare.h\"", false},
        {"src/synth/Voice.cpp", "#include \"frontend/AudioManager.h\"", false},
        {"src/player/Hop.cpp", "#include \"scenes/PlayerRig.h\"", false},
        {"src/app/Launcher.h", "#  include <SDL2/SDL_events.h>", false},
    };
    for (const LayerCase& source : cases) {
        SCOPED_TRACE(std::string(source.file) + ": " + source.include);
        const CheckResult result = CheckTreeWith(source);
        EXPECT_EQ(result.status, source.allowed ? 0 : 1) << result.output;
        if (!source.allowed) {
            // The include is on the second line of the written file, so a report has to hold, for
            // example, "src/world/Row.cpp:2:".
            EXPECT_NE(result.output.find(std::string(source.file) + ":2:"), std::string::npos)
                << result.output;
        }
    }
}

TEST(CheckLayers, AFolderWithoutAPlaceInTheOrderFails) {
    // The allowed flag is not read by CheckTreeWith; the expectations below decide this case.
    const CheckResult result = CheckTreeWith({"src/gadgets/Gadget.cpp", "#include \"core/Types.h\"", false});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("src/gadgets has no place in the layer order"), std::string::npos)
        << result.output;
}

}  // namespace
