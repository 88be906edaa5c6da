/*
 * Checks how the run report is put together from registered sections. A section brings a name,
 * default fields and a function that fills them; Build is given the app, a scene that may be null
 * and two numbers, and returns the defaults with the filled values in place. The tests compare key
 * order as well as values, and expect the program to die when two sections claim one key or a
 * section fills a key it did not register.
 */
#include "scenes/report/ReportRegistry.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"
#include "support/TestApp.h"

namespace {

// A section as a new feature would add it: a lantern whose text tells how lit it is.
ReportSection Lantern() {
    // The two defaults fix which keys the section owns and their order; the function below may
    // change their values but may not add others.
    return {"lantern",
            {{"lanternLit", false}, {"lanternLine", nullptr}},
            [](const ReportSection::Context& context, nlohmann::ordered_json& fields) {
                // Leaving early is enough when there is no scene, since the fields already hold
                // their defaults.
                if (!context.scene) return;
                for (const Text* text : context.scene->FindObjectsOfType<Text>()) {
                    if (text->gameObject().name != "TextLantern") continue;
                    fields["lanternLit"] = true;
                    fields["lanternLine"] = text->text;
                }
            }};
}

// ordered_json keeps keys in the order they were inserted, so comparing these lists checks the
// order too, which a plain json object would lose by sorting.
std::vector<std::string> Keys(const nlohmann::ordered_json& report) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) keys.push_back(key);
    return keys;
}

TEST(ReportRegistry, ARegisteredSectionShowsItsDefaultsInItsPlaceUntilItsDomainFillsIt) {
    ReportRegistry registry = ReportRegistry::Game();
    registry.Add(Lantern());
    TestApp t;
    t.Load([](Scene& scene) { scene.CreateObject("Empty"); }, "Bare");
    t.Step();
    const nlohmann::ordered_json unlit = registry.Build({t.app(), &t.scene(), 1, 1.0 / 60.0});
    EXPECT_EQ(Keys(unlit), Keys(registry.Defaults())) << "every key in the registered order";
    EXPECT_EQ(Keys(unlit).back(), "lanternLine") << "the section follows those registered before it";
    EXPECT_EQ(unlit["lanternLit"], false);
    EXPECT_TRUE(unlit["lanternLine"].is_null());
    EXPECT_EQ(unlit["scene"], "Bare") << "the other sections fill as before";

    // The first report was built before this object existed. The same registry now gives new
    // values under the same keys, so the fill runs anew at each Build.
    t.scene().CreateObject("TextLantern").AddComponent<Text>().text = "Lit";
    const nlohmann::ordered_json lit = registry.Build({t.app(), &t.scene(), 2, 2.0 / 60.0});
    EXPECT_EQ(Keys(lit), Keys(unlit));
    EXPECT_EQ(lit["lanternLit"], true);
    EXPECT_EQ(lit["lanternLine"], "Lit");
}

TEST(ReportRegistry, WithoutASceneEverySceneSectionKeepsItsDefaults) {
    TestApp t;
    const ReportRegistry registry = ReportRegistry::Game();
    const nlohmann::ordered_json report = registry.Build({t.app(), nullptr, 0, 0.0});
    EXPECT_EQ(Keys(report), Keys(registry.Defaults()));
    EXPECT_TRUE(report["distance"].is_null());
    EXPECT_TRUE(report["texts"].is_null());
    EXPECT_EQ(report["bankedGold"], 0) << "the store is read in any scene";
}

TEST(ReportRegistry, AKeyRegisteredTwiceOrFilledUnregisteredStopsTheProgram) {
    ReportRegistry twice = ReportRegistry::Game();
    // The statement under EXPECT_DEATH runs in a child process, so the abort doesn't end the test
    // program.
    EXPECT_DEATH(twice.Add({"odometer", {{"distance", nullptr}}, {}}),
                 "report key 'distance' of section 'odometer' is registered twice");

    ReportRegistry stray;
    // This registry starts empty, and the fill ignores its context, so the null scene passed below
    // doesn't keep it from writing the stray key.
    stray.Add({"stray",
               {{"kept", nullptr}},
               [](const ReportSection::Context&, nlohmann::ordered_json& fields) { fields["lost"] = 1; }});
    TestApp t;
    EXPECT_DEATH(stray.Build({t.app(), nullptr, 0, 0.0}),
                 "section 'stray' fills 'lost', which it does not register");
}

}  // namespace
