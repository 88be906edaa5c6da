/*
 * Places one marker for each move the player could make, asking the player for the target cell
 * every frame and keeping the answers in cells_ for readers.
 */
#include "player/HopMarks.h"

#include "core/MoveDir.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/PlayerSquare.h"

namespace {

// The index here pairs each move with marks and cells_, so the order must match the one the
// template uses.
constexpr std::array<MoveDir, 4> kMoves = {MoveDir::Forward, MoveDir::Backward, MoveDir::Right,
                                           MoveDir::Left};

}  // namespace

void HopMarks::Start() {
    if (!player) player = scene().FindObjectOfType<PlayerSquare>();
}

void HopMarks::LateUpdate() {
    PlayerSquare* walker = player.Get();
    for (size_t i = 0; i < kMoves.size(); ++i) {
        // StepTarget measures from the cell the player has claimed, so during a hop the marks
        // already surround the landing cell.
        cells_[i] = walker && !PlayerSquare::isDead ? walker->StepTarget(kMoves[i]) : std::nullopt;
        GameObject* mark = marks[i].Get();
        if (!mark) continue;
        if (cells_[i]) mark->transform().SetPosition(*cells_[i] + Vec3(0.0f, kLift, 0.0f));
        if (mark->activeSelf() != cells_[i].has_value()) mark->SetActive(cells_[i].has_value());
    }
}
