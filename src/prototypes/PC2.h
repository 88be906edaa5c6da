#pragma once

#include "core/Types.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"

class Text;

// A controller for a field of hexagonal cells: columns 1.5 apart along x, cells 1.732 apart along
// z, every other column offset by half a cell. Keys (off a phone) and swipes pick one of six
// neighbours; the cell is looked for straight below, and the character hops there along a height
// curve, frame by frame, without a tween. A label shows whether the pointer is down or up.
class PC2 : public Component {
public:
    enum class MoveDir {
        None = 0,
        Forward = 1,
        Backward = 2,
        ForwardRight = 3,
        ForwardLeft = 4,
        BackwardRight = 5,
        BackwardLeft = 6
    };

    // Hop settings of the scene, kept for a tweened hop; the curve shapes this one.
    float jumpPower = 1.0f;
    float jumpDuration = 0.5f;
    Ease jumpEase = Ease::InOutSine;
    // In screen pixels; a swipe no longer than this is ignored.
    float minimumSwipeDistance = 20.0f;
    Ref<Text> textInfo;

    static constexpr float HEX_X = 1.5f;
    static constexpr float HEX_Z = 1.732f;
    static constexpr float HEX_Z_HALF = 0.866f;

    // The cell the controller is moving to.
    static inline Vec3 targetPosition{0.0f};

    // Height added to y each frame of a hop, by move time; it is expected to come back to 0 at 1.
    Curve curve;
    // Move-time units per second.
    float moveSpeed = 10.0f;

    void Start() override;
    void Update() override;

    // The offset of a move from the current cell, in x and z.
    static Vec3 Step(MoveDir move);

    bool IsMoving() const { return isMoving; }
    MoveDir CurrentMove() const { return currentMove; }

    // Closer than this to the end of a hop counts as landed.
    static constexpr float kLandingDistance = 0.001f;

private:
    void CheckInput();
    void CheckSwipe();
    void CheckSwipeDirection();
    void DoMove();
    void XJump();
    void CompleteMove();

    bool isMoving = false;
    MoveDir currentMove = MoveDir::None;
    Vec3 startPos{0.0f};
    Vec3 endPos{0.0f};
    // Move time of the hop under way, from 0 upward.
    float time = 0.0f;
    Vec3 start{0.0f};
    Vec3 end{0.0f};
};
