/*
 * Checks the JSON report of a run: which fields it holds and in what order, that equal runs give
 * equal reports, and that it shows the game as it stands at the moment of writing. The ScriptedRun
 * tests go through GameLauncher with a script file and parse the report it writes, some of them
 * also reading snapshots that the script asks for midway. The plain RunReport tests set up a scene
 * in the process and call RunReport::Build on it directly.
 */
#include "app/RunReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameLauncher.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "support/TestApp.h"

namespace {

// A scripted headless run of the game scene through the real command line.
struct ScriptedRun : testing::Test {
    // Made anew for each test; all scripts, stores and reports of that test lie in it.
    std::filesystem::path folder = TestApp::MakeTempDirectory("fogstep-report");
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The name picks the script, the data folder and the report, so two runs in one test need
    // different names or the second would start from the values the first one stored. The ordered
    // JSON type keeps the fields as they were written, where the plain one would sort them by key
    // and hide their order.
    nlohmann::ordered_json RunAndRead(
        const std::string& name, int frames,
        const std::string& moves = "0.5 swipe up\n1.2 swipe up\n1.9 swipe right\n2.6 key w\n",
        const std::vector<std::string>& extra = {}) {
        const std::filesystem::path script = folder / (name + "-moves.txt");
        // The temporary stream closes at the end of the statement, so the script is complete
        // before the launcher reads it.
        std::ofstream(script) << moves;
        const std::filesystem::path report = folder / (name + ".json");
        const std::vector<std::string> arguments = {"--headless",
                                                    "--scene",
                                                    "Game",
                                                    "--frames",
                                                    std::to_string(frames),
                                                    "--seed",
                                                    "7",
                                                    "--data-dir",
                                                    (folder / name).string(),
                                                    "--input",
                                                    script.string(),
                                                    "--report",
                                                    report.string(),
                                                    "--skip-intro"};
        std::vector<std::string> allArguments = arguments;
        allArguments.insert(allArguments.end(), extra.begin(), extra.end());
        // EXPECT and not ASSERT, because this function returns a value. After a failed run the
        // parse below still gives the caller something to check.
        EXPECT_EQ(GameLauncher::Run("fogstep", allArguments), 0);
        std::ifstream file(report);
        // With exceptions switched off, a missing or broken report comes back as a discarded
        // value, which is no object; that is why callers test is_object first.
        return nlohmann::ordered_json::parse(file, nullptr, false);
    }
};

TEST_F(ScriptedRun, ReportHoldsEveryFieldWithItsKindOfValue) {
    const nlohmann::ordered_json report = RunAndRead("first", 240);
    // Ends the test if the report could not be parsed, since the lookups below need an object.
    ASSERT_TRUE(report.is_object()) << "the report is one JSON object";
    const std::vector<std::string> keys = {"scene",
                                           "frames",
                                           "seconds",
                                           "distance",
                                           "gold",
                                           "bankedGold",
                                           "store",
                                           "character",
                                           "wallet",
                                           "health",
                                           "maxHealth",
                                           "food",
                                           "maxFood",
                                           "hunger",
                                           "starving",
                                           "mealsRefused",
                                           "level",
                                           "xp",
                                           "nextXp",
                                           "attackPower",
                                           "upgrades",
                                           "restPointsUsed",
                                           "dead",
                                           "causeOfDeath",
                                           "timeScale",
                                           "rows",
                                           "nextRow",
                                           "objects",
                                           "enemies",
                                           "enemiesKilled",
                                           "damageTaken",
                                           "sounds",
                                           "texts",
                                           "panels",
                                           "buttons",
                                           "stitcher",
                                           "controlled",
                                           "storedVolume",
                                           "storedQuality",
                                           "quality",
                                           "targetFrameRate",
                                           "prompt",
                                           "narrativeEnded",
                                           "story",
                                           "options",
                                           "comfort",
                                           "feedback",
                                           "tuning",
                                           "record",
                                           "history"};
    // The keys in force and the focus close the report.
    std::vector<std::string> expected = keys;
    expected.insert(expected.end(), {"keys", "focus"});
    std::vector<std::string> written;
    // Comparing the whole list catches missing, extra and misplaced fields alike, so a new field
    // in the report has to be entered above at the same place.
    for (const auto& item : report.items()) written.push_back(item.key());
    EXPECT_EQ(written, expected) << "every field, in the documented order";

    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["frames"], 240);
    // 240 frames at 1/60 s each.
    EXPECT_DOUBLE_EQ(report["seconds"].get<double>(), 4.0);
    EXPECT_EQ(report["bankedGold"], 0) << "a fresh data folder has nothing banked";
    EXPECT_EQ(
        report["comfort"],
        nlohmann::ordered_json({{"reducedMotion", false}, {"palette", "standard"}, {"textSize", "normal"}}))
        << "a fresh data folder plays with full motion, the standard palette and normal text";
    EXPECT_EQ(report["record"], false) << "the run goes on";
    EXPECT_EQ(report["history"], 0);
    EXPECT_EQ(report["character"], "Wanderer") << "the free character until another is chosen";
    EXPECT_EQ(report["wallet"], 0);
    EXPECT_DOUBLE_EQ(report["timeScale"].get<double>(), 1.0);
    EXPECT_GT(report["objects"].get<int>(), 0);
    EXPECT_TRUE(report["rows"].is_number_integer()) << "the game scene streams rows";
    EXPECT_GE(report["nextRow"].get<int>(), report["rows"].get<int>());
    // Null is accepted, but a number must be stored as an integer: 3.0 would fail where 3 passes.
    for (const char* number : {"distance", "gold", "health", "maxHealth", "food", "maxFood", "level", "xp",
                               "nextXp", "attackPower", "restPointsUsed", "enemies", "enemiesKilled"}) {
        EXPECT_TRUE(report[number].is_null() || report[number].is_number_integer()) << number;
    }
    // The keys must match as a whole and in this order, so a report that left out a source for
    // having done no damage would fail.
    const std::vector<std::string> sources = {"enemy", "projectile", "spike",  "arrow",
                                              "fire",  "fog",        "hunger", "other"};
    std::vector<std::string> damageSources;
    for (const auto& item : report["damageTaken"].items()) {
        damageSources.push_back(item.key());
        EXPECT_TRUE(item.value().is_number_integer()) << item.key();
    }
    EXPECT_EQ(damageSources, sources);
    EXPECT_TRUE(report["dead"].is_null() || report["dead"].is_boolean());
    EXPECT_TRUE(report["causeOfDeath"].is_null()) << "the player is alive";
    EXPECT_TRUE(report["starving"].is_null() || report["starving"].is_boolean());
    // The game keeps hunger as seconds of food left, and the run has only started.
    EXPECT_TRUE(report["hunger"].is_number());
    EXPECT_GT(report["hunger"].get<double>(), 20.0);
    EXPECT_EQ(report["food"], 5);
    EXPECT_EQ(report["maxFood"], 10);
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["nextXp"], 10);
    EXPECT_EQ(report["upgrades"],
              (nlohmann::ordered_json{{"vitality", 0}, {"endurance", 0}, {"strength", 0}}));
    EXPECT_EQ(report["restPointsUsed"], 0);
    EXPECT_EQ(report["mealsRefused"], 0);
    EXPECT_TRUE(report["sounds"].is_object());
    EXPECT_TRUE(report["texts"].is_object());
    EXPECT_TRUE(report["panels"].is_object());
    // The loop above lets health be null, and get<int> throws on null.
    if (report["health"].is_number()) {
        EXPECT_LE(report["health"].get<int>(), report["maxHealth"].get<int>());
    }
}

// Compares entire reports, so a field that took its value from the wall clock or from an unseeded
// random source could break this test.
TEST_F(ScriptedRun, SameSeedAndScriptRepeatExactly) {
    nlohmann::ordered_json first = RunAndRead("first", 200);
    nlohmann::ordered_json second = RunAndRead("second", 200);
    // Each run keeps its store in a folder of its own.
    first["store"].erase("path");
    // Erased from both sides, so that the rest of the store section is still compared.
    second["store"].erase("path");
    EXPECT_EQ(first, second);
}

// Three presses, the last at 2.7 s of a 4 s run, must give a distance of 3, with W and the up
// arrow both counting. The mobile run gets the same script and length, so its 0 comes from the
// option alone.
TEST_F(ScriptedRun, KeysMoveThePlayerInEveryRunButAMobileOne) {
    const std::string keys = "0.5 key w\n1.6 key w\n2.7 key up\n";
    EXPECT_EQ(RunAndRead("desktop", 240, keys)["distance"], 3);
    EXPECT_EQ(RunAndRead("mobile", 240, keys, {"--mobile"})["distance"], 0);
}

// Adds up the counts of all clips whose name starts with "walk", whichever were picked: counts of
// 2 and 1 under two such names give 3.
int Walks(const nlohmann::ordered_json& report) {
    int walks = 0;
    for (const auto& [clip, count] : report["sounds"].items()) {
        if (clip.starts_with("walk")) walks += count.get<int>();
    }
    return walks;
}

TEST_F(ScriptedRun, SnapshotsMidRunShowTheDistanceTheWalksAndTheHudAsTheyWereThen) {
    // The names contain blanks on purpose or not, but the script's report command has to take the
    // whole path for these files to be found.
    const std::filesystem::path first = folder / "after two.json";
    const std::filesystem::path second = folder / "after three.json";
    // 270 frames last 4.5 s, so both snapshots, at 2.6 s and 3.8 s, are written before the run
    // ends. The first falls between the second key and the third, the other after all three.
    const nlohmann::ordered_json atExit =
        RunAndRead("snapshots", 270,
                   "0.5 key w\n1.6 key w\n2.6 report " + first.string() + "\n2.7 key up\n3.8 report " +
                       second.string() + "\n");
    // Opened only now, as the snapshots do not exist until the run has written them.
    std::ifstream firstFile(first);
    std::ifstream secondFile(second);
    const nlohmann::ordered_json before = nlohmann::ordered_json::parse(firstFile, nullptr, false);
    const nlohmann::ordered_json after = nlohmann::ordered_json::parse(secondFile, nullptr, false);
    ASSERT_TRUE(before.is_object());
    ASSERT_TRUE(after.is_object());
    // 2.6 s at 60 frames a second is frame 156.
    EXPECT_EQ(before["frames"], 156);
    EXPECT_EQ(before["distance"], 2);
    EXPECT_EQ(after["distance"], 3);
    // One walk sound for each hop, so the count must equal the distance.
    EXPECT_EQ(Walks(before), 2) << before["sounds"];
    EXPECT_EQ(Walks(after), 3) << after["sounds"];
    EXPECT_EQ(before["texts"]["TextDistance"], "2");
    EXPECT_EQ(after["texts"]["TextDistance"], "3");
    EXPECT_EQ(after["texts"]["TextGold"], "0");
    // Builds the expected label from the report's own numbers: health 3 of 4 would have to read
    // "3/4".
    EXPECT_EQ(after["texts"]["TextHealth"], after["health"].dump() + "/" + after["maxHealth"].dump());
    EXPECT_EQ(atExit["texts"], after["texts"]) << "nothing changed on the HUD after the last hop";
}

TEST_F(ScriptedRun, ThePausePanelShowsInTheReportOnceThePauseButtonIsClicked) {
    const std::filesystem::path before = folder / "before pause.json";
    // One run gives both states: the snapshot at 0.5 s precedes the click at 1 s, and the final
    // report comes at 2 s, a second after it.
    const nlohmann::ordered_json paused =
        RunAndRead("pausing", 120, "0.5 report " + before.string() + "\n1 click ButtonPause\n");
    std::ifstream beforeFile(before);
    const nlohmann::ordered_json running = nlohmann::ordered_json::parse(beforeFile, nullptr, false);
    ASSERT_TRUE(running.is_object());
    EXPECT_EQ(running["panels"]["PanelPause"], false);
    EXPECT_EQ(paused["panels"]["PanelPause"], true);
    EXPECT_EQ(paused["panels"]["PanelGameOver"], false);
}

// Takes two runs: the first has an empty script and only tells where the button lies, the second
// taps there. The position carries over because both use the same scene, seed and window settings.
TEST_F(ScriptedRun, ATapWhereTheReportPutsAButtonPressesIt) {
    const nlohmann::ordered_json running = RunAndRead("locating", 30, "");
    ASSERT_TRUE(running["buttons"].contains("ButtonPause")) << running["buttons"].dump();
    EXPECT_FALSE(running["buttons"].contains("ButtonResume")) << "the pause panel is not open";
    // An array of x and y; the reference stays valid because the report it points into lives to
    // the end of the test.
    const nlohmann::ordered_json& at = running["buttons"]["ButtonPause"];
    // Writes the numbers as JSON text into the script: a button at [495, 915] would give the line
    // "1 tap 495 915".
    const nlohmann::ordered_json paused =
        RunAndRead("tapping", 120, "1 tap " + at[0].dump() + " " + at[1].dump() + "\n");
    EXPECT_EQ(paused["panels"]["PanelPause"], true);
    EXPECT_TRUE(paused["buttons"].contains("ButtonResume")) << paused["buttons"].dump();
}

// Varies one condition at a time: alpha, the active flag, and the alpha of a parent. A hidden
// panel must still be listed, with false, and not be left out.
TEST(RunReport, PanelsAreShownOnlyWhileActiveAndVisible) {
    TestApp t;
    t.Load([](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        // Makes a panel under the canvas with the given alpha and active flag, and returns it so
        // that another can be hung below it.
        auto panel = [&](const char* name, float alpha, bool active) -> GameObject& {
            GameObject& object = scene.CreateObject(name);
            object.transform().SetParent(&canvas.transform());
            object.AddComponent<PanelGroup>().alpha = alpha;
            object.SetActive(active);
            return object;
        };
        panel("PanelShown", 1.0f, true);
        panel("PanelFadedOut", 0.0f, true);
        panel("PanelSwitchedOff", 1.0f, false);
        GameObject& parentFaded = panel("PanelParentFaded", 0.0f, true);
        // Keeps its group's default alpha and stays active, so the false expected for it can only
        // come from the faded parent.
        GameObject& inner = scene.CreateObject("PanelInner");
        inner.transform().SetParent(&parentFaded.transform());
        inner.AddComponent<PanelGroup>();
        scene.CreateObject("Label").AddComponent<Text>().text = "Hello";
        // An object without a name has no key to go under, so its text must not appear in the
        // report.
        scene.CreateObject("").AddComponent<Text>().text = "unnamed";
    });
    t.Step();
    const nlohmann::ordered_json report = RunReport::Build(t.app(), 1, 1.0 / 60.0);
    // This JSON type compares keys in order too, so the panels are listed as the report writes
    // them, here in the order of their creation.
    EXPECT_EQ(report["panels"], (nlohmann::ordered_json{{"PanelShown", true},
                                                        {"PanelFadedOut", false},
                                                        {"PanelSwitchedOff", false},
                                                        {"PanelParentFaded", false},
                                                        {"PanelInner", false}}));
    EXPECT_EQ(report["texts"], (nlohmann::ordered_json{{"Label", "Hello"}}));
}

TEST(RunReport, ARunEndedByTheFogSaysSo) {
    // No input is given, so the run goes on until the player dies. The limit of 30 s counts the
    // runner's seconds and turns a death that never comes into a failed check instead of an
    // endless loop.
    PlayerWorld w;
    while (!PlayerSquare::isDead && w.t.runner().Seconds() < 30.0) w.t.Step();
    // The frames and seconds are whatever the caller passes in; this test looks at neither.
    const nlohmann::ordered_json report = RunReport::Build(w.t.app(), 1, 1.0);
    EXPECT_EQ(report["dead"], true);
    EXPECT_EQ(report["causeOfDeath"], "fog");
}

// The fields must stay in the report with null, so that a reader can tell "no game here" from a
// count of 0.
TEST(RunReport, SceneWithoutTheGameHasNullsForTheGameFields) {
    TestApp t;
    t.Load([](Scene& scene) { scene.CreateObject("Empty"); }, "Bare");
    t.Step(3);
    // Three frames of 1/60 s make the 0.05 s passed here.
    const nlohmann::ordered_json report = RunReport::Build(t.app(), 3, 0.05);
    EXPECT_EQ(report["scene"], "Bare");
    EXPECT_EQ(report["objects"], 1);
    for (const char* field :
         {"distance",    "gold",     "health",         "maxHealth",  "food",         "maxFood",
          "hunger",      "starving", "mealsRefused",   "level",      "xp",           "nextXp",
          "attackPower", "upgrades", "restPointsUsed", "dead",       "causeOfDeath", "rows",
          "nextRow",     "enemies",  "enemiesKilled",  "damageTaken"}) {
        EXPECT_TRUE(report[field].is_null()) << field;
    }
}

}  // namespace
