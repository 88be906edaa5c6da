#include "player/HopMarks.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "core/MoveDir.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"
#include "scenes/lab/LabBench.h"

namespace {

// The far row first. The player starts at [2, 2] with a hole ahead and a hole to its left, a tile
// raised by half a unit to its right (on a gap) and plain ground behind.
constexpr const char* kHoleAndStep = R"({
  "grid": ["#####",
           "##O##",
           "#O#.#",
           "#####",
           "#####"],
  "start": [2, 2],
  "objects": [{"template": "Tile", "cell": [3, 2], "height": 0.5}],
  "fog": {"chases": false}
})";

constexpr std::array<MoveDir, 4> kMoves = {MoveDir::Forward, MoveDir::Backward, MoveDir::Right,
                                           MoveDir::Left};

HopMarks& MarksOf(Lab& lab) {
    return *lab.t.scene().FindObjectOfType<HopMarks>();
}

int Shown(const HopMarks& marks) {
    int shown = 0;
    for (const auto& mark : marks.marks) shown += mark->activeSelf() ? 1 : 0;
    return shown;
}

TEST(HopMarks, OutlineTheCellsTheNextHopWouldStepToAtTheirOwnHeight) {
    LayoutFolder files;
    Lab lab(files.Write(kHoleAndStep));
    lab.t.Step();
    const HopMarks& marks = MarksOf(lab);
    const std::array<std::optional<Vec3>, 4> expected = {std::nullopt, Vec3(2.0f, 0.0f, 1.0f),
                                                         Vec3(3.0f, 0.5f, 2.0f), std::nullopt};
    EXPECT_EQ(marks.Cells(), expected);
    EXPECT_EQ(Shown(marks), 2);
    EXPECT_EQ(marks.marks[2]->transform().Position(), Vec3(3.0f, 0.5f + HopMarks::kLift, 2.0f));
}

// Every move lands where its mark stood, and a move without a mark hops in place.
TEST(HopMarks, AgreeWithWhereEachMoveLands) {
    for (size_t i = 0; i < kMoves.size(); ++i) {
        LayoutFolder files;
        Lab lab(files.Write(kHoleAndStep));
        lab.t.Step();
        const Vec3 start = lab.at();
        const std::optional<Vec3> marked = MarksOf(lab).Cells()[i];
        lab.Swipe(SwipeDirection(kMoves[i]) * 100.0f);
        lab.WaitUntilReady();
        EXPECT_EQ(lab.at(), marked.value_or(start)) << "move " << i;
    }
}

TEST(HopMarks, FollowThePlayerAndGoWhenItDies) {
    LayoutFolder files;
    Lab lab(files.Write(kHoleAndStep));
    lab.Swipe(SwipeDirection(MoveDir::Right) * 100.0f);
    lab.WaitUntilReady();
    ASSERT_EQ(lab.at(), Vec3(3.0f, 0.5f, 2.0f));
    lab.t.Step();
    const std::array<std::optional<Vec3>, 4> fromTheStep = {Vec3(3.0f, 0.0f, 3.0f), Vec3(3.0f, 0.0f, 1.0f),
                                                            Vec3(4.0f, 0.0f, 2.0f), Vec3(2.0f, 0.0f, 2.0f)};
    EXPECT_EQ(MarksOf(lab).Cells(), fromTheStep) << "down from the step on every side";

    lab.player().TakeDamage(lab.player().health);
    lab.t.Step();
    EXPECT_EQ(Shown(MarksOf(lab)), 0);
}

}  // namespace
