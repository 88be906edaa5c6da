#pragma once

#include <array>
#include <optional>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class PlayerSquare;

// Faint outlines on the cells the player can hop to next. For each of the four moves the player
// itself says where it would step (its own ground probe and booking test), so a hole, the strip's
// edge, a booked cell or an enemy to strike gets no outline, and a step up or down gets one at
// its own height. Asked again every frame: the marks follow the player, the enemies' bookings and
// the rows that come and go. Hidden once the player has died.
class HopMarks : public Component {
public:
    // The first PlayerSquare of the scene when the scene sets none.
    Ref<PlayerSquare> player;
    // One outline per move, in the order Forward, Backward, Right, Left; set by the template.
    std::array<Ref<GameObject>, 4> marks;

    void Start() override;
    void LateUpdate() override;

    // Where each outline stands, in the order of `marks`; nothing where that move would not step.
    const std::array<std::optional<Vec3>, 4>& Cells() const { return cells_; }

    // Just above the surface, so the outline never sinks into the tile's top.
    static constexpr float kLift = 0.015f;

private:
    std::array<std::optional<Vec3>, 4> cells_;
};
