#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LabBench.h"
#include "traps/Arrow.h"
#include "traps/ArrowTrail.h"

namespace {

// The game's tower beside the player's column, its arrows flying along z past the player.
constexpr const char* kTowerAside = R"({"grid": ["##", "##", "##", "##", "##", "##", "##"], "start": [0, 0],
    "objects": [{"template": "ArrowTower", "cell": [1, 3]}], "fog": {"chases": false}})";

TEST(ArrowTrail, AnArrowStreaksOnlyWhileItFlies) {
    LayoutFolder files;
    Lab lab(files.Write(kTowerAside));
    const Arrow& arrow = *lab.t.scene().FindObjectOfType<Arrow>();
    const MeshRenderer& streak = *arrow.gameObject().GetComponent<ArrowTrail>()->streak;
    struct Moment {
        double at;
        bool flying;
    };
    // A flight of five cells takes about 1.67 s; the tower fires every 2.2 s.
    double now = 0.0;
    for (const Moment moment : {Moment{0.5, true}, Moment{2.0, false}, Moment{2.6, true}}) {
        lab.t.StepSeconds(moment.at - now);
        now = moment.at;
        SCOPED_TRACE(now);
        ASSERT_EQ(arrow.isLaunched, moment.flying);
        EXPECT_EQ(streak.enabled(), moment.flying);
    }
}

}  // namespace
