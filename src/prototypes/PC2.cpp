/*
 * Turns keys and swipes into hops from cell to cell, one at a time. While idle, a frame gathers a
 * direction in currentMove, and DoMove turns it into an end point and begins the hop. From then on
 * each frame only advances that hop, until landing clears both isMoving and currentMove and input
 * is read again.
 */
#include "prototypes/PC2.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "core/Tags.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/system/DebugLog.h"
#include "platform/time/Time.h"
#include "player/GroundProbe.h"
#include "prototypes/PointerLabel.h"

void PC2::Start() {
    // The field is static and outlives any one object, so it is set anew from where this one
    // stands.
    targetPosition = transform().Position();
}

void PC2::Update() {
    if (isMoving) {
        XJump();
        return;
    }
    if (!input().IsMobile()) CheckInput();
    // Read after the keys, so a swipe that ends in the same frame replaces the key's move.
    CheckSwipe();
    if (currentMove != MoveDir::None) DoMove();
}

// All six steps are about 1.732 long, the diagonal ones as the root of 1.5² + 0.866².
// Forward-right and then backward-right from the origin ends at x 3, z 0.
Vec3 PC2::Step(MoveDir move) {
    switch (move) {
        case MoveDir::Forward:
            return {0.0f, 0.0f, HEX_Z};
        case MoveDir::Backward:
            return {0.0f, 0.0f, -HEX_Z};
        case MoveDir::ForwardRight:
            return {HEX_X, 0.0f, HEX_Z_HALF};
        case MoveDir::ForwardLeft:
            return {-HEX_X, 0.0f, HEX_Z_HALF};
        case MoveDir::BackwardRight:
            return {HEX_X, 0.0f, -HEX_Z_HALF};
        case MoveDir::BackwardLeft:
            return {-HEX_X, 0.0f, -HEX_Z_HALF};
        case MoveDir::None:
            break;
    }
    return Vec3(0.0f);
}

void PC2::CheckInput() {
    // Tested in this order, so with several keys down the last one wins.
    const Input& keys = input();
    if (keys.GetKeyDown(KeyCode::W)) currentMove = MoveDir::Forward;
    if (keys.GetKeyDown(KeyCode::Q)) currentMove = MoveDir::ForwardLeft;
    if (keys.GetKeyDown(KeyCode::E)) currentMove = MoveDir::ForwardRight;
    if (keys.GetKeyDown(KeyCode::S)) currentMove = MoveDir::Backward;
    if (keys.GetKeyDown(KeyCode::A)) currentMove = MoveDir::BackwardLeft;
    if (keys.GetKeyDown(KeyCode::D)) currentMove = MoveDir::BackwardRight;
}

void PC2::CheckSwipe() {
    const Input& pointer = input();
    if (pointer.IsMobile()) {
        if (pointer.TouchCount() == 0) return;
        const Touch& touch = pointer.GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            startPos = Vec3(touch.position, 0.0f);
            PointerLabel::Show(textInfo.Get(), PointerLabel::kDown);
        } else if (touch.phase == TouchPhase::Ended) {
            endPos = Vec3(touch.position, 0.0f);
            PointerLabel::Show(textInfo.Get(), PointerLabel::kUp);
            CheckSwipeDirection();
        }
        return;
    }
    if (pointer.GetButtonDown(Input::kFire1)) {
        startPos = Vec3(pointer.MousePosition(), 0.0f);
        PointerLabel::Show(textInfo.Get(), PointerLabel::kDown);
    } else if (pointer.GetButtonUp(Input::kFire1)) {
        endPos = Vec3(pointer.MousePosition(), 0.0f);
        PointerLabel::Show(textInfo.Get(), PointerLabel::kUp);
        CheckSwipeDirection();
    }
}

void PC2::CheckSwipeDirection() {
    // A tap or a short drag leaves currentMove as it was, so a key read in this frame still
    // counts.
    if (glm::distance(startPos, endPos) <= minimumSwipeDistance) return;
    const float dx = std::abs(startPos.x - endPos.x);
    const float dy = std::abs(startPos.y - endPos.y);
    const bool upward = startPos.y < endPos.y;
    // A swipe at 45 degrees counts as sideways, and a level one goes backward-left or -right.
    if (dx < dy) {
        currentMove = upward ? MoveDir::Forward : MoveDir::Backward;
    } else if (endPos.x < startPos.x) {
        currentMove = upward ? MoveDir::ForwardLeft : MoveDir::BackwardLeft;
    } else {
        currentMove = upward ? MoveDir::ForwardRight : MoveDir::BackwardRight;
    }
}

void PC2::DoMove() {
    const Vec3 here = transform().Position();
    targetPosition = here + Step(currentMove);
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics(), targetPosition);
    if (hit) log().Log(hit->object->name);
    // Without ground below, the hop goes nowhere.
    targetPosition = hit && hit->object->CompareTag(Tags::kGround) ? hit->cell : here;
    start = here;
    time = 0.0f;
    isMoving = true;
    end = targetPosition;
    // Takes the hop's first step in the frame of the request instead of one frame later.
    XJump();
}

// Each frame closes the hop's progress fraction of the distance left and adds the curve's height.
void PC2::XJump() {
    // Qualified because the member time hides the component's accessor of the same name.
    time += Component::time().DeltaTime() * moveSpeed;
    const Vec3 p = transform().Position();
    // A share of the distance left, not of the whole way: at 0.2 of move time per frame, the first
    // two frames leave 0.8 and then 0.48 of it. The clamp keeps a long frame from overshooting the
    // end.
    const float t = std::clamp(time, 0.0f, 1.0f);
    const float h = curve.Evaluate(time);
    const Vec3 next{p.x + (end.x - p.x) * t, h + p.y + (end.y - p.y) * t, p.z + (end.z - p.z) * t};
    // A curve that does not come back to 0 would keep the character in the air for ever: once the
    // hop's time is up it lands.
    if (glm::distance(next, end) < kLandingDistance || time >= 1.0f) {
        // Snapping to the end drops any leftover height or distance, since the next hop is
        // measured from this position.
        transform().SetPosition(end);
        CompleteMove();
    } else {
        transform().SetPosition(next);
    }
}

void PC2::CompleteMove() {
    isMoving = false;
    // Update starts a hop for any direction other than None, so one left here would repeat the
    // hop.
    currentMove = MoveDir::None;
}
