/*
 * Pins the set of templates the game registers and how they are looked up by name. One test
 * compares the full list of names and builds each template in a scene; the others check that
 * lookups are exact, that a missing name gives an error listing the known ones, and that a second
 * registration under one name ends the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "scenes/TuningReader.h"
#include "scenes/templates/TemplateRegistry.h"
#include "support/TestApp.h"

namespace {

// Layout files name these; renaming one breaks every file that uses it.
TEST(TemplateRegistry, EveryTemplateOfTheGameBuildsAnObjectNamedAsItIsRegistered) {
    const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    // The list is compared in order and stands in plain character order, where capitals come
    // before small letters: SpitSplash goes before Spitter. A new template needs its name added at
    // that place.
    const std::vector<std::string> expected{
        "ArrowPuff",   "ArrowTower",     "Beetle",       "BerryBush",  "Brute",          "CoinHolder",
        "EnemyPuff",   "EventTile",      "FlameThrower", "FogEngulf",  "FoxDeath",       "FoxModel",
        "FrogDeath",   "FrogModel",      "Grass",        "HitFX",      "Hole",           "HopMarks",
        "Ketupat",     "KnightDeath",    "KnightModel",  "Leaves",     "ModuleBendLeft", "ModuleBendRight",
        "ModuleGap",   "ModuleStraight", "ModuleYard",   "Paving",     "PenguinDeath",   "PenguinModel",
        "PlayerDeath", "PlayerModel",    "Puff",         "RestPoint",  "RobotDeath",     "RobotModel",
        "RockHex",     "SpikeTrap",      "Spire",        "Spit",       "SpitSplash",     "Spitter",
        "Tile",        "TileHex",        "WizardDeath",  "WizardModel"};
    ASSERT_EQ(templates.Names(), expected);
    TestApp t;
    t.Load([&](Scene& scene) {
        for (const std::string& name : expected) {
            const Template* source = templates.Find(name);
            // Instantiate gets a dereferenced pointer, so a missing template must stop the loop
            // here. The assertion returns from the lambda only.
            ASSERT_NE(source, nullptr) << name;
            EXPECT_EQ(scene.Instantiate(*source, {2.0f, 0.0f, 3.0f}).name, name);
        }
    });
}

TEST(TemplateRegistry, AMissingNameIsNamedAlongWithEveryNameThereIs) {
    const TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    EXPECT_EQ(templates.Find("Bush"), nullptr);
    EXPECT_EQ(templates.Find("tile"), nullptr) << "names are matched exactly";
    const std::string error = templates.MissingNameError("Bush");
    EXPECT_NE(error.find("no template named 'Bush'"), std::string::npos) << error;
    // Six neighbours from the sorted list are enough to show that the message joins the names in
    // order with commas.
    EXPECT_NE(error.find("Grass, HitFX, Hole, HopMarks, Ketupat, KnightDeath"), std::string::npos) << error;
    EXPECT_DEATH(templates.Require("Bush"), "no template named 'Bush'");
}

TEST(TemplateRegistry, ANameRegisteredTwiceStopsTheProgram) {
    TemplateRegistry templates = TemplateRegistry::Game(TuningReader::Shipped());
    // The name alone must trigger the stop: the template given here is empty, yet the call may not
    // replace the one registered as Tile.
    EXPECT_DEATH(templates.Add("Tile", {}), "'Tile' is registered twice");
}

}  // namespace
