#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/RunReport.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyHealthPips.h"
#include "enemies/EnemyWindUp.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "scenes/lab/LabBench.h"

namespace {

// A brute in front of the player, on a small lawn with the fog held back.
constexpr const char* kBruteAhead = R"({"grid": ["###", "###", "###", "###"], "start": [1, 1],
    "objects": [{"template": "Brute", "cell": [1, 2]}], "fog": {"chases": false}})";

struct BruteLab {
    LayoutFolder files;
    Lab lab{files.Write(kBruteAhead)};
    Enemy& brute() { return *lab.t.scene().FindObjectOfType<Enemy>(); }
    EnemyWindUp& tell() { return *brute().gameObject().GetComponent<EnemyWindUp>(); }
    EnemyHealthPips& pips() { return *brute().gameObject().GetComponentInChildren<EnemyHealthPips>(); }
};

// Frame by frame: when the brute's blows landed, and whether it crouched in each frame.
struct Watch {
    std::vector<int> blows;
    std::vector<bool> crouched;
};

Watch Watched(BruteLab& b, int frames) {
    Watch watch;
    int health = b.lab.player().health;
    for (int frame = 0; frame < frames; ++frame) {
        b.lab.t.Step();
        if (b.lab.player().health < health) watch.blows.push_back(frame);
        health = b.lab.player().health;
        watch.crouched.push_back(b.tell().Crouching());
    }
    return watch;
}

TEST(EnemyFeedback, ABruteCrouchesBeforeEachStrikeThatFollowsARestAndItsBlowsLandWhenTheyWould) {
    BruteLab shown;
    BruteLab hidden;
    hidden.tell().SetEnabled(false);
    const Watch withTell = Watched(shown, 300);
    const Watch withoutTell = Watched(hidden, 300);
    ASSERT_GE(withTell.blows.size(), 2u);
    EXPECT_EQ(withTell.blows, withoutTell.blows) << "the tell moves no blow by a frame";

    // The first strike comes at once; each later one is told through the end of the rest before
    // it, and the brute stands up as it leaps.
    const int strikeHalfHop = 18;  // the brute's 0.6 s strike lands halfway
    for (size_t blow = 1; blow < withTell.blows.size(); ++blow) {
        SCOPED_TRACE(blow);
        const int leap = withTell.blows[blow] - strikeHalfHop;
        int lastCrouch = leap;
        while (lastCrouch > withTell.blows[blow - 1] && !withTell.crouched[static_cast<size_t>(lastCrouch)])
            --lastCrouch;
        int firstCrouch = lastCrouch;
        while (firstCrouch > 0 && withTell.crouched[static_cast<size_t>(firstCrouch - 1)]) --firstCrouch;
        EXPECT_GE(leap - lastCrouch, 0);
        EXPECT_LE(leap - lastCrouch, 2) << "the crouch lasts until the leap";
        EXPECT_GE(lastCrouch - firstCrouch, 24) << "at least 0.4 s of warning";
    }
    EXPECT_GT(shown.tell().windUps, 0);
    const nlohmann::ordered_json feedback = RunReport::Build(shown.lab.t.app(), 0, 0.0)["feedback"];
    EXPECT_EQ(feedback["hurtFlashes"], withTell.blows.size());
    EXPECT_EQ(feedback["damageNumbers"], withTell.blows.size());
}

TEST(EnemyFeedback, ABruteThatCannotReachThePlayerShowsNoTell) {
    // Two cells apart with a gap between: near enough to chase, with nowhere to go.
    LayoutFolder files;
    Lab lab(files.Write(R"({"grid": ["...", "#.#", "..."], "start": [0, 1],
        "objects": [{"template": "Brute", "cell": [2, 1]}], "fog": {"chases": false}})"));
    const EnemyWindUp& tell = *lab.t.scene().FindObjectOfType<EnemyWindUp>();
    float strongest = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        lab.t.Step();
        strongest = std::max(strongest, tell.Strength());
    }
    EXPECT_EQ(strongest, 0.0f);
    EXPECT_EQ(tell.windUps, 0);
    EXPECT_EQ(RunReport::Build(lab.t.app(), 0, 0.0)["feedback"]["enemiesWindingUp"], 0);
}

TEST(EnemyFeedback, PipsFollowHealthAndABlowFloatsItsNumber) {
    BruteLab b;
    b.lab.t.Step();
    ASSERT_EQ(b.brute().health, 4);
    EXPECT_EQ(b.pips().Shown(), 4) << "one pip for each point of health";
    EXPECT_EQ(b.pips().Full(), 4);

    b.lab.WaitUntilReady();
    b.lab.Swipe({0.0f, 150.0f});  // a strike at the brute
    b.lab.WaitUntilReady();
    EXPECT_EQ(b.brute().health, 3);
    EXPECT_EQ(b.pips().Full(), 3);
    EXPECT_EQ(b.pips().Shown(), 4);
    std::vector<std::string> numbers;
    for (const auto& object : b.lab.t.scene().Objects())
        if (!object->IsDestroyed() && object->name == "DamageNumber")
            numbers.push_back(object->GetComponent<Text>()->text);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "-1"), numbers.end()) << "the blow floats its number";

    // A tougher brute shares its health over the pips; any health left shows one.
    struct Share {
        int health;
        int full;
    };
    b.brute().health = 20;
    b.lab.t.Step();
    EXPECT_EQ(b.pips().Shown(), 6);
    for (const Share share : {Share{20, 6}, Share{17, 6}, Share{16, 5}, Share{1, 1}}) {
        b.brute().health = share.health;
        b.lab.t.Step();
        EXPECT_EQ(b.pips().Full(), share.full) << share.health;
    }
}

}  // namespace
