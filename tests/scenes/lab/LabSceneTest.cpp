/*
 * Tests the Lab from its layout text to the running game. Small layouts are written to a
 * throw-away folder and either loaded through Lab, to check moves, cells, fog and restarting, or
 * given to LabScene::ReadLayout, to check the complaint about each kind of mistake. Two tests
 * register the scenes on a bare TestApp instead, and the last one runs the game's binary through a
 * shell and reads its exit status and output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/UiLocator.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TuningReader.h"
#include "scenes/lab/LabBench.h"
#include "scenes/lab/LabLayout.h"
#include "scenes/lab/LabScene.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/ui/StoreNoticeBuilder.h"
#include "support/CaseLabel.h"
#include "support/TestApp.h"
#include "world/Tile.h"

namespace {

// The far row first: a hole left of the start, a gap right of it, ground ahead and behind.
constexpr const char* kCrossroads = R"({
  "grid": ["###",
           "O#.",
           "###"],
  "start": [1, 1],
  "objects": [{"template": "Spire", "cell": [2, 1]}, {"template": "Grass", "cell": [1, 2]}],
  "fog": {"chases": false}
})";

// `landsOn` is where the player rests afterwards. For a cell that cannot be stepped on it equals
// the start, as the hop ends where it began.
struct MoveCase {
    const char* towards;
    Vec2 drag;
    Vec3 landsOn;
};

// GoogleTest finds this overload by the type's namespace and uses it to describe a failing case in
// words, not as raw bytes.
void PrintTo(const MoveCase& move, std::ostream* out) {
    *out << "towards " << move.towards << ": a drag of " << CaseLabel::Point(move.drag) << " lands on "
         << CaseLabel::Point(move.landsOn);
}

class LabMove : public testing::TestWithParam<MoveCase> {};

TEST_P(LabMove, TheCellDecidesBetweenAStepAndAHopInPlace) {
    LayoutFolder files;
    Lab lab(files.Write(kCrossroads));
    // Asserted because the expected landings are counted from this cell: one step up from (1, 0,
    // 1) is (1, 0, 2).
    ASSERT_EQ(lab.at(), Vec3(1.0f, 0.0f, 1.0f));
    lab.Swipe(GetParam().drag);
    ASSERT_TRUE(lab.player().IsMoving()) << "every swipe starts an action";
    // Eight frames fall inside the hop. Checking the height here tells a hop in place from a swipe
    // that was ignored, since both end on the same cell.
    lab.t.Step(8);
    EXPECT_GT(lab.at().y, 0.1f) << "in the air, mid-hop";
    lab.WaitUntilReady();
    EXPECT_EQ(lab.at(), GetParam().landsOn);
    // The static target has to agree with the place reached; were it left on the refused cell, the
    // two would differ after a hop towards the gap or the hole.
    EXPECT_EQ(PlayerSquare::targetPosition, GetParam().landsOn);
    // Walks adds up three clips, so this holds whichever of them was played, and also for a hop in
    // place.
    EXPECT_EQ(lab.Walks(), 1);
}

// The four drags cover the four neighbours of the start, two of ground and two that refuse a step.
// The labels contain spaces and a comma, which test names may not have, so CaseLabel::Name makes
// the names from them.
INSTANTIATE_TEST_SUITE_P(
    Crossroads, LabMove,
    testing::Values(MoveCase{"ground", {0.0f, 150.0f}, {1.0f, 0.0f, 2.0f}},
                    MoveCase{"ground behind", {0.0f, -150.0f}, {1.0f, 0.0f, 0.0f}},
                    MoveCase{"a gap, where a spire stands", {150.0f, 0.0f}, {1.0f, 0.0f, 1.0f}},
                    MoveCase{"a hole", {-150.0f, 0.0f}, {1.0f, 0.0f, 1.0f}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return CaseLabel::Name(info.param.towards); });

TEST(LabScene, BuildsGroundGapsHolesAndObjectsAtTheirCells) {
    LayoutFolder files;
    Lab lab(files.Write(kCrossroads));
    // The last line of the grid is z = 0 and the first is z = 2, so (0, 0) is the lower left cell
    // and (1, 2) the one with the grass.
    EXPECT_TRUE(lab.SolidUnder(0, 0));
    EXPECT_TRUE(lab.SolidUnder(1, 2)) << "grass does not cover the ground";
    EXPECT_FALSE(lab.SolidUnder(2, 1)) << "the gap";
    EXPECT_FALSE(lab.SolidUnder(0, 1)) << "the hole";
    // Counted because the checks inside the loop would pass unnoticed if no tile stood at the
    // hole's cell.
    int holes = 0;
    for (Tile* tile : lab.t.scene().FindObjectsOfType<Tile>()) {
        // The "O" is the first character of the middle row, hence x = 0 and z = 1.
        if (tile->transform().Position() != Vec3(0.0f, 0.0f, 1.0f)) continue;
        ++holes;
        EXPECT_FALSE(tile->Renderer->activeSelf()) << "its surface is hidden";
        // Asserted before its name is read on the next line, since TileObject may be null.
        ASSERT_TRUE(tile->TileObject);
        EXPECT_EQ(tile->TileObject->name, "Hole");
    }
    EXPECT_EQ(holes, 1);
    EXPECT_EQ(lab.t.scene().Find("Spire")->transform().Position(), Vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(lab.t.scene().Find("Grass")->transform().Position(), Vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(lab.t.scene().FindObjectOfType<CamFollow>()->transform().Position(), lab.at());
}

TEST(LabScene, AFogThatDoesNotChaseLeavesAnIdlePlayerAlone) {
    LayoutFolder files;
    Lab lab(files.Write(kCrossroads));
    // Taken after the first frame, so the comparison at the end covers only the idle seconds. It
    // shows that the camera rig does not creep forward when the fog does not chase.
    const Vec3 rig = lab.t.scene().FindObjectOfType<CamFollow>()->transform().Position();
    lab.t.StepSeconds(12.0);
    EXPECT_FALSE(PlayerSquare::isDead);
    EXPECT_EQ(lab.t.scene().FindObjectOfType<CamFollow>()->transform().Position(), rig);
}

TEST(LabScene, AChasingFogCatchesAnIdlePlayerAndPlayingAgainBuildsTheSameLab) {
    LayoutFolder files;
    Lab lab(files.Write(R"({"grid": ["#", "#"], "start": [0, 0], "fog": {"chases": true, "speed": 4}})"));
    // Stops at the death or after 300 frames, whichever comes first, so a fog that fails to catch
    // the player ends in a failed assertion and not an endless loop.
    for (int frame = 0; frame < 300 && !PlayerSquare::isDead; ++frame) lab.t.Step();
    ASSERT_TRUE(PlayerSquare::isDead) << "4 units a second catch up within a few seconds";
    lab.t.StepSeconds(10.2);  // the buttons take presses once they have faded in
    std::optional<Vec2> again = UiLocator::CentreOf(lab.t.app(), "ButtonPlayAgain");
    // The position is empty if the button cannot be located on the screen, and it is dereferenced
    // next.
    ASSERT_TRUE(again);
    lab.t.app().input().SetPointerPosition(*again);
    lab.t.app().input().PressMouseButton(0);
    // The press needs a frame of its own before the release for the button to see a click, and the
    // two frames after the release let the scene be loaded again.
    lab.t.Step();
    lab.t.app().input().ReleaseMouseButton(0);
    lab.t.Step(2);
    EXPECT_EQ(lab.t.app().ActiveSceneName(), "Lab");
    EXPECT_FALSE(PlayerSquare::isDead);
    // The start is cell [0, 0], so a rebuilt Lab has the player back at the origin, alive and in
    // the same layout.
    EXPECT_EQ(lab.at(), Vec3(0.0f));
}

TEST(LabScene, TheDefaultLayoutHasEveryKindOfCellAndSomeDecoration) {
    // The empty path asks for the default layout, as a run without --layout does in the last test.
    const LabLayoutReader::Result read = LabScene::ReadLayout("", TuningReader::Shipped());
    ASSERT_TRUE(read.ok()) << read.error;
    const LabLayout& layout = *read.layout;
    // Indexed by the numeric value of the cell kind, so the array must have a slot for the highest
    // of them. A new kind of cell needs a longer array.
    int kinds[3] = {0, 0, 0};
    for (int z = 0; z < layout.Depth(); ++z) {
        for (int x = 0; x < layout.Width(); ++x) ++kinds[static_cast<int>(layout.At(x, z))];
    }
    EXPECT_GT(kinds[static_cast<int>(LabLayout::Cell::Ground)], 0);
    EXPECT_GT(kinds[static_cast<int>(LabLayout::Cell::Gap)], 0);
    EXPECT_GT(kinds[static_cast<int>(LabLayout::Cell::Hole)], 0);
    EXPECT_GE(layout.objects.size(), 3u);
}

// `what` is used directly as the test's name, so it must be unique and made of letters, digits and
// underscores. `text` is the whole layout file, and `complaint` a part of the error it must cause.
struct BadLayout {
    const char* what;
    std::string text;
    std::string complaint;
};

// Prints an excerpt in place of the whole text, as one of the cases is 70000 characters long.
void PrintTo(const BadLayout& layout, std::ostream* out) {
    *out << CaseLabel::Excerpt(layout.text);
}

class LabLayoutRejects : public testing::TestWithParam<BadLayout> {};

TEST_P(LabLayoutRejects, NamingTheFileTheEntryAndWhatWasExpected) {
    LayoutFolder files;
    const std::string path = files.Write(GetParam().text);
    const LabLayoutReader::Result read = LabScene::ReadLayout(path, TuningReader::Shipped());
    EXPECT_FALSE(read.ok());
    // A refused file must give no layout at all, so that no caller can start a Lab from one that
    // was half read.
    EXPECT_EQ(read.layout, nullptr);
    // The error has to begin with the path exactly as it was passed in, so a tester knows which
    // file to open.
    EXPECT_EQ(read.error.rfind(path + ": ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(GetParam().complaint), std::string::npos) << read.error;
}

// One row of two cells, ground at [0, 0] and a gap at [1, 0]. Cases built on it can therefore
// start on the first cell, name the second as a gap, and treat x = 2 as outside.
const std::string kGrid = R"("grid": ["#."])";

// All the spires share the one ground cell, which is allowed, so the only thing wrong with the
// layout is their number.
std::string ManySpires(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += std::string(i ? "," : "") + R"({"template": "Spire", "cell": [0, 0]})";
    return "{" + kGrid + R"(, "start": [0, 0], "objects": [)" + objects + "]}";
}

// Positions in the complaints follow from the texts. The first text has 15 characters, so parsing
// fails at column 16, where input ends. In the last case the outer brace is the first level and
// `"start": ` takes 9 columns, so the 100th bracket is the 101st level, at column 109. The
// too_many_objects text writes out 501 and 500, so it must change along with kMostObjects.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LabLayoutRejects,
    testing::Values(
        BadLayout{"not_json", R"({"grid": ["#"],)", "not JSON: parse error at line 1, column 16"},
        BadLayout{"number_beyond_a_double", R"({"grid": ["#"], "start": [0, 0], "fog": {"speed": 1e400}})",
                  "not JSON: number overflow parsing '1e400'"},
        BadLayout{"not_an_object", "[1, 2]", "the layout: expected an object with grid, start"},
        BadLayout{"missing_grid", R"({"start": [0, 0]})", "grid: missing; expected a list of rows"},
        BadLayout{"empty_grid", R"({"grid": [], "start": [0, 0]})", "grid: expected a list of 1 to 100 rows"},
        BadLayout{"row_not_text", R"({"grid": ["##", 7], "start": [0, 0]})",
                  "grid[1]: expected a row of cells as text, such as \"#.O#\", got '7'"},
        BadLayout{"ragged_rows", R"({"grid": ["##", "#"], "start": [0, 0]})",
                  "grid[1]: expected 2 cells, as many as grid[0], got '\"#\"'"},
        BadLayout{"unknown_cell_kind", R"({"grid": ["##", "#x"], "start": [0, 0]})",
                  "grid[1], cell 1: unknown cell kind 'x'; expected '#' (ground), '.' (gap) or 'O' (hole)"},
        BadLayout{"missing_start", "{" + kGrid + "}", "start: missing; expected [x, z] of the ground cell"},
        BadLayout{"start_outside", "{" + kGrid + R"(, "start": [2, 0]})",
                  "start: expected [x, z] of a cell inside the 2 by 1 grid"},
        BadLayout{"start_not_whole", "{" + kGrid + R"(, "start": [0.5, 0]})", "start: expected [x, z]"},
        BadLayout{"start_on_gap", "{" + kGrid + R"(, "start": [1, 0]})",
                  "start: expected [x, z] of a ground cell, got '[1,0]', which is a gap"},
        BadLayout{"start_on_hole", R"({"grid": ["O#"], "start": [0, 0]})", "which is a hole"},
        BadLayout{"unknown_template", "{" + kGrid + R"(, "start": [0, 0], "objects": [
                      {"template": "Grass", "cell": [0, 0]}, {"template": "Grass", "cell": [1, 0]},
                      {"template": "Bush", "cell": [1, 0]}]})",
                  "objects[2].template: there is no template named 'Bush'; the templates are ArrowPuff, "},
        BadLayout{"object_without_template",
                  "{" + kGrid + R"(, "start": [0, 0], "objects": [{"cell": [0, 0]}]})",
                  "objects[0].template: missing"},
        BadLayout{"object_outside", "{" + kGrid + R"(, "start": [0, 0], "objects": [
                      {"template": "Spire", "cell": [0, -1]}]})",
                  "objects[0].cell: expected [x, z] of a cell inside the 2 by 1 grid"},
        BadLayout{"object_misspelt_field", "{" + kGrid + R"(, "start": [0, 0], "objects": [
                      {"template": "Spire", "cel": [0, 0]}]})",
                  "objects[0]: unknown field 'cel'; expected template, cell, height"},
        BadLayout{"object_height_huge", "{" + kGrid + R"(, "start": [0, 0], "objects": [
                      {"template": "Tile", "cell": [0, 0], "height": 1e300}]})",
                  "objects[0].height: expected a number of units from -10 to 10"},
        BadLayout{"fog_speed_text", "{" + kGrid + R"(, "start": [0, 0], "fog": {"speed": "fast"}})",
                  "fog.speed: expected a number of units per second from 0 to 100, got '\"fast\"'"},
        BadLayout{"fog_speed_huge", "{" + kGrid + R"(, "start": [0, 0], "fog": {"speed": 1e300}})",
                  "fog.speed: expected a number"},
        BadLayout{"fog_chases_text", "{" + kGrid + R"(, "start": [0, 0], "fog": {"chases": "yes"}})",
                  "fog.chases: expected true or false"},
        BadLayout{"unknown_top_field", "{" + kGrid + R"(, "start": [0, 0], "fgo": {}})",
                  "unknown field 'fgo'; expected grid, start, objects, fog, story"},
        BadLayout{"story_negative", "{" + kGrid + R"(, "start": [0, 0], "story": -1})",
                  "story: expected the index of a story event in the catalogue, from 0, got '-1'"},
        BadLayout{"story_text", "{" + kGrid + R"(, "start": [0, 0], "story": "first"})",
                  "story: expected the index of a story event"},
        BadLayout{"too_many_objects", ManySpires(LabLayoutReader::kMostObjects + 1),
                  "objects: 501 objects, more than the 500 a Lab layout may place"},
        // Printing such a value for a message would overflow the stack.
        BadLayout{"nested_too_deep", std::string(70000, '['),
                  "line 1, column 101: lists and objects nested more than 100 deep"},
        BadLayout{"nested_too_deep_inside_a_field",
                  "{" + kGrid + ",\n" + R"("start": )" + std::string(200, '['),
                  "line 2, column 109: lists and objects nested more than 100 deep"}),
    [](const testing::TestParamInfo<BadLayout>& info) { return std::string(info.param.what); });

TEST(LabScene, SaysWhenProgressIsNotBeingSaved) {
    // The store is unusable from construction, before the scenes are registered and loaded, so the
    // notice can be made with the rest of the scene.
    TestApp t(TestApp::OpenUnusableStore);
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds(),
                               LabScene::ReadLayout("", TuningReader::Shipped()).layout);
    t.app().LoadScene(LabScene::kName);
    t.Step();
    const GameObject* notice = t.scene().Find(StoreNoticeBuilder::kTextName);
    ASSERT_NE(notice, nullptr);
    // Only the opening is compared, as the reason that follows depends on how the store failed.
    EXPECT_EQ(notice->GetComponent<Text>()->text.rfind("Progress is not being saved: ", 0), 0u);
    EXPECT_TRUE(UiLocator::CentreOf(t.app(), StoreNoticeBuilder::kTextName)) << "shown on the screen";
}

// --help and a refused --scene list these, so they must be every scene a run can start in.
TEST(SceneRegistry, NamesEverySceneItRegistersTheLabToo) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds(),
                               LabScene::ReadLayout("", TuningReader::Shipped()).layout);
    // A scene added to the registration but not to Names, or the other way round, fails here.
    EXPECT_EQ(t.app().SceneNames(), SceneRegistry::Names());
}

TEST(LabLayoutReader, AFileThatCannotBeReadIsNamed) {
    LayoutFolder files;
    // The folder exists and only the file is missing, so the complaint is about opening the file
    // itself.
    const std::string missing = (files.folder() / "none.json").string();
    const LabLayoutReader::Result read = LabScene::ReadLayout(missing, TuningReader::Shipped());
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("'" + missing + "' cannot be opened"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("expected a Lab layout file"), std::string::npos) << read.error;
}

// Through the real binary, as a tester at a terminal runs it.
int RunGame(const std::string& arguments, const std::filesystem::path& log) {
    // The shell gets this text as it is, so arguments must already be in shell form. `timeout`
    // ends a hung game after 120 seconds and kills it 10 seconds later if it is still there. Leak
    // detection is off so that a leak report cannot change the exit status under test. Standard
    // error follows standard output into the log.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 timeout -k 10 120 " +
                                std::string(FOGSTEP_BINARY) + " " + arguments + " >" + log.string() + " 2>&1";
    // std::system returns a wait status and not the exit code, which has to be unpacked; -1 stands
    // for a shell that did not exit normally, and matches neither 0 nor 1 in the checks.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LabBinary, ABadLayoutEndsTheRunWithStatusOneAndSaysWhy) {
    LayoutFolder files;
    // The template is a number where a name belongs: valid JSON, so the refusal comes from the
    // layout's own rules and not from the parser.
    const std::string bad = files.Write(R"({"grid": ["#"], "start": [0, 0], "objects": [{"template": 3}]})");
    const std::filesystem::path log = files.folder() / "log.txt";
    // The data directory lies in the throw-away folder too, so the runs leave nothing behind and
    // do not touch saved progress.
    const std::string common = "--headless --seconds 1 --data-dir " + (files.folder() / "data").string();
    EXPECT_EQ(RunGame(common + " --scene Lab --layout " + bad, log), 1);
    std::ifstream in(log);
    // The extra parentheses round the first argument keep this from being read as the declaration
    // of a function. The log is read before the second run, which overwrites it.
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find(bad + ": objects[0].template: expected the name of a template, got '3'"),
              std::string::npos)
        << printed;
    // The same command without --layout must succeed, which shows that the status of 1 above came
    // from the bad file and not from the Lab or the other options.
    EXPECT_EQ(RunGame(common + " --scene Lab", log), 0) << "the default layout";
}

}  // namespace
