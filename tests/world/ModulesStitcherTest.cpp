/*
 * Checks how a stitcher keeps a chain of three modules ahead of a moving target. Each test builds
 * a StitcherRun, which loads a scene with a start point and a stitcher, then writes
 * PlayerSquare::targetPosition and steps the app; the effects are read back through Loads(),
 * CurrentActive() and the connector positions. The random seed and the target position are shared
 * by the whole process, so both are set before the scene loads. The parameterized tests at the end
 * feed in settings the stitcher must refuse at setup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "support/TestApp.h"
#include "world/ModulesStitcher.h"

namespace {

// A module whose connectors lie where asked, with two parts to bounce.
Template Module(const std::string& name, const Vec3& previous, const Vec3& next) {
    // Captures by value, because the returned template is called long after the arguments of
    // Module have gone.
    return [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject(name);
        scene.CreateObject("Floor", &root.transform()).transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        scene.CreateObject(ModulesStitcher::kPreviousConnector, &root.transform())
            .transform()
            .SetLocalPosition(previous);
        scene.CreateObject("Rock", &root.transform()).transform().SetLocalPosition({1.0f, 0.5f, 2.0f});
        scene.CreateObject(ModulesStitcher::kNextConnector, &root.transform())
            .transform()
            .SetLocalPosition(next);
        return root;
    };
}

// Two kinds of module that turn the chain aside and up as it goes forward.
const Template kLong = Module("Long", {0.0f, 0.0f, -0.5f}, {2.0f, 0.5f, 5.5f});
// Measured from connector to connector, the long module advances 6 in z (5.5 less -0.5), 2 in x
// and 0.5 in y; the short one advances 3 in z and goes back 1 in x.
const Template kShort = Module("Short", {1.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 2.5f});

// One loaded scene with its stitcher. The stitcher pointer is not owned: the object belongs to the
// scene inside t and is valid only as long as t is.
struct StitcherRun {
    TestApp t;
    ModulesStitcher* stitcher = nullptr;

    explicit StitcherRun(int copies = 6, std::vector<Template> templates = {kLong, kShort}) {
        // The seed and the target must be in place before Load and the first Step, since the
        // target is static and would otherwise still hold the value the previous test left there.
        Random::Seed(kSeed);
        PlayerSquare::targetPosition = Vec3(0.0f);
        t.Load([&](Scene& scene) {
            GameObject& start = scene.CreateObject("Start");
            start.transform().SetPosition({3.0f, 1.0f, -0.5f});
            stitcher = &scene.CreateObject("Stitcher").AddComponent<ModulesStitcher>();
            stitcher->modulePrefabs = std::move(templates);
            stitcher->numberOfInstances = copies;
            stitcher->startPoint = &start;
        });
        // Runs the first frame, so that the tests find the chain laid out, or the settings
        // refused, as soon as the constructor returns.
        t.Step();
    }
    ~StitcherRun() { Random::Reseed(); }
    static constexpr uint64_t kSeed = 3;

    // The index counts through all copies, parked ones included. It is not a place in the chain;
    // Chain() translates the indices of CurrentActive() through this method.
    GameObject& Copy(int index) { return *stitcher->Modules()[static_cast<size_t>(index)]; }
    // The laid-out modules, rear first.
    std::vector<GameObject*> Chain() {
        std::vector<GameObject*> chain;
        for (int index : stitcher->CurrentActive()) chain.push_back(&Copy(index));
        return chain;
    }
    // Gives the world position, so connectors of different modules can be compared directly. The
    // result of Find is used unchecked, so the module must have a child of that name.
    static Vec3 ConnectorOf(GameObject& module, const char* name) {
        return module.transform().Find(name)->Position();
    }
    // The z the target has to pass before the next load: the end of the middle module. From the
    // start at z -0.5, a short and a long module put it at -0.5 + 3 + 6 = 8.5. Needs a chain of at
    // least two.
    float SpawnZ() { return ConnectorOf(*Chain()[1], ModulesStitcher::kNextConnector).z; }
    // Every laid-out module begins exactly where the one before it ends.
    void ExpectJoinedExactly() {
        const std::vector<GameObject*> chain = Chain();
        // Guards the indexing below, but a failed ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(chain.size(), 3u);
        // Exact equality is fair here: all connector offsets and the start point are multiples of
        // 0.5, which floats of this size add without rounding.
        for (size_t i = 1; i < chain.size(); ++i) {
            EXPECT_EQ(ConnectorOf(*chain[i], ModulesStitcher::kPreviousConnector),
                      ConnectorOf(*chain[i - 1], ModulesStitcher::kNextConnector))
                << "module " << i << " of the chain";
        }
    }
};

TEST(ModulesStitcher, LaysOutThreeCopiesJoinedFromTheStartPointAndParksTheRest) {
    StitcherRun run;
    ASSERT_EQ(run.stitcher->Modules().size(), 6u);
    const std::vector<int>& active = run.stitcher->CurrentActive();
    ASSERT_EQ(active.size(), 3u);
    // A set drops repeats, so a size of three proves that no copy is used twice in the chain.
    EXPECT_EQ(std::set<int>(active.begin(), active.end()).size(), 3u) << "three different copies";
    EXPECT_EQ(StitcherRun::ConnectorOf(*run.Chain()[0], ModulesStitcher::kPreviousConnector),
              Vec3(3.0f, 1.0f, -0.5f));
    run.ExpectJoinedExactly();
    for (int index = 0; index < 6; ++index) {
        if (std::count(active.begin(), active.end(), index) > 0) continue;
        EXPECT_EQ(run.Copy(index).transform().Position(), ModulesStitcher::kParked) << index;
    }
    EXPECT_EQ(run.stitcher->Loads(), 0);
}

TEST(ModulesStitcher, ATargetPastTheMiddleModulesEndParksTheRearAndJoinsOneAtTheFront) {
    StitcherRun run;
    const std::vector<GameObject*> before = run.Chain();
    // Puts the target exactly on the limit. Three frames without a load show that the comparison
    // is strict.
    PlayerSquare::targetPosition.z = run.SpawnZ();
    run.t.Step(3);
    EXPECT_EQ(run.stitcher->Loads(), 0) << "exactly at the end is not past it";

    // The smallest float above the limit, so this step fails if the stitcher allows any slack.
    PlayerSquare::targetPosition.z = std::nextafter(run.SpawnZ(), 1e9f);
    run.t.Step();
    EXPECT_EQ(run.stitcher->Loads(), 1);
    EXPECT_EQ(before[0]->transform().Position(), ModulesStitcher::kParked);
    const std::vector<GameObject*> after = run.Chain();
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[2]);
    // The new front must not be one of the two modules still in the chain. Nothing is asked about
    // before[0], so the copy that was just parked may be picked again.
    EXPECT_NE(after[2], before[1]);
    EXPECT_NE(after[2], before[2]);
    run.ExpectJoinedExactly();
    run.t.Step(5);
    EXPECT_EQ(run.stitcher->Loads(), 1) << "the new middle module ends further on";
}

TEST(ModulesStitcher, TheNewFrontModulesPartsBounceDownAndBackButItsConnectorsStay) {
    StitcherRun run;
    // Half a unit past the limit is less than the shortest advance of 3, so the limit moves beyond
    // the target at once and this causes a single load.
    PlayerSquare::targetPosition.z = run.SpawnZ() + 0.5f;
    run.t.Step();
    GameObject& front = *run.Chain()[2];
    const Vec3 floor{0.0f, 0.0f, 1.0f};
    const Vec3 next = front.transform().Find(ModulesStitcher::kNextConnector)->LocalPosition();
    // Starts at the resting height, so the minimum drops below it only if a frame really shows the
    // part lower down.
    float lowest = floor.y;
    for (int frame = 0; frame < 20; ++frame) {
        run.t.Step();
        lowest = std::min(lowest, front.transform().Find("Floor")->LocalPosition().y);
    }
    EXPECT_LT(lowest, floor.y - 0.5f) << "pushed down";
    EXPECT_EQ(front.transform().Find(ModulesStitcher::kNextConnector)->LocalPosition(), next);
    // Waits out the longest bounce. The parts must then be back at their resting places with no
    // drift, which is why the comparisons below are exact.
    run.t.StepSeconds(ModulesStitcher::kPunchMaxSeconds);
    EXPECT_EQ(front.transform().Find("Floor")->LocalPosition(), floor) << "and back exactly";
    EXPECT_EQ(front.transform().Find("Rock")->LocalPosition(), Vec3(1.0f, 0.5f, 2.0f));
}

TEST(ModulesStitcher, ATargetFarAheadLoadsOneModuleAFrameUntilTheChainPassesIt) {
    StitcherRun run;
    PlayerSquare::targetPosition.z = 40.0f;
    int frames = 0;
    // The limit starts between 5.5 and 11.5 and gains 3 or 6 a load, so at most 12 frames reach
    // 40. The count of 100 only keeps a stuck chain from looping forever.
    while (run.SpawnZ() < 40.0f && frames < 100) {
        const int loads = run.stitcher->Loads();
        run.t.Step();
        ++frames;
        EXPECT_EQ(run.stitcher->Loads(), loads + 1) << "frame " << frames;
        run.ExpectJoinedExactly();
    }
    EXPECT_GE(run.SpawnZ(), 40.0f);
    // With the limit now beyond the target, three more frames must leave this count alone.
    const int loads = run.stitcher->Loads();
    run.t.Step(3);
    EXPECT_EQ(run.stitcher->Loads(), loads);
}

TEST(ModulesStitcher, WithExactlyThreeCopiesTheParkedModuleComesStraightBackToTheFront) {
    StitcherRun run(3);
    // With no spare copy, the rear module is the only candidate for the front. Nine loads bring
    // each of the three copies round three times, one frame apart, so new bounces begin while
    // earlier ones are still running.
    for (int load = 1; load <= 9; ++load) {
        GameObject* rear = run.Chain()[0];
        PlayerSquare::targetPosition.z = run.SpawnZ() + 0.5f;
        run.t.Step();
        ASSERT_EQ(run.stitcher->Loads(), load);
        EXPECT_EQ(run.Chain()[2], rear);
        run.ExpectJoinedExactly();
    }
    run.t.StepSeconds(ModulesStitcher::kPunchMaxSeconds);
    for (GameObject* module : run.Chain()) {
        EXPECT_EQ(module->transform().Find("Floor")->LocalPosition(), Vec3(0.0f, 0.0f, 1.0f))
            << "bounces cut short by a quick return still end where the part rests";
    }
}

// One set of settings to refuse, with the diagnostic it must cause. The what text also becomes the
// test's name, so it must be unique and hold only characters that GoogleTest accepts in names.
struct Refusal {
    const char* what;
    int copies;
    std::vector<Template> templates;
    std::string diagnostic;
};

// GoogleTest finds this overload through the namespace of Refusal, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what << ": " << refusal.copies << " copies of " << refusal.templates.size()
         << " templates";
}

class ModulesStitcherRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(ModulesStitcherRefuses, AtSetupWithADiagnosticAndSwitchesItselfOff) {
    const Refusal& refusal = GetParam();
    // The constructor already steps a frame, so the refusal has happened by the next line. Chain()
    // and SpawnZ() must not be used in this test, as there are no modules to index.
    StitcherRun run(refusal.copies, refusal.templates);
    run.t.ExpectDiagnostic(refusal.diagnostic);
    run.t.ExpectDiagnostic("the stitcher is switched off");
    EXPECT_FALSE(run.stitcher->enabled());
    EXPECT_TRUE(run.stitcher->Modules().empty());
    // A target this far ahead would cause a load each frame if the stitcher were still running.
    PlayerSquare::targetPosition.z = 100.0f;
    run.t.Step(3);
    EXPECT_EQ(run.stitcher->Loads(), 0);
    EXPECT_EQ(run.t.scene().ObjectCount(), 2u)
        << "only the start point and the stitcher: no copies lie about";
}

// The connector cases cover both sides of the rule: a next connector level with the previous one
// (1.5 and 1.5) is refused just like one behind it (-0.5 against 3.5). The lambda at the end takes
// each test's name from the what field.
INSTANTIATE_TEST_SUITE_P(
    Settings, ModulesStitcherRefuses,
    testing::Values(Refusal{"TooFewCopies",
                            2,
                            {kLong, kShort},
                            "needs at least 3 module copies to chain, but numberOfInstances is 2"},
                    Refusal{"NoTemplates", 15, {}, "has no module templates to copy"},
                    Refusal{"ANextConnectorLevelWithThePrevious",
                            4,
                            {Module("Turn", {0.0f, 0.0f, 1.5f}, {3.0f, 0.0f, 1.5f})},
                            "module copy 0 (\"Turn\") has its NextConnector at z 1.5, not ahead of its "
                            "PreviousConnector at z 1.5"},
                    Refusal{"ANextConnectorBehindThePrevious",
                            4,
                            {Module("Back", {0.0f, 0.0f, 3.5f}, {0.0f, 0.0f, -0.5f})},
                            "module copy 0 (\"Back\") has its NextConnector at z -0.5, not ahead of its "
                            "PreviousConnector at z 3.5"},
                    Refusal{"AMissingConnector",
                            4,
                            {[](Scene& scene) -> GameObject& { return scene.CreateObject("Bare"); }},
                            "module copy 0 (\"Bare\") has no direct child named \"PreviousConnector\""}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

}  // namespace
