#include "app/Autoplay.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/UiLocator.h"
#include "core/Random.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "story/StoryEventPooler.h"
#include "story/TileEvent.h"
#include "story/TileEventUIHandler.h"

namespace {

// A forward try that keeps ending where it started is blocked: go round it.
constexpr int kTriesBeforeSidestep = 3;

}  // namespace

void Autoplay::Feed(Application& app, double seconds) {
    Scene* scene = app.activeScene();
    PlayerSquare* player = scene ? FindPlayer(*scene) : nullptr;
    if (!player || PlayerSquare::isDead) return;
    if (tapAt_) {
        app.input().SetPointerPosition(*tapAt_);
        app.input().ReleaseMouseButton(0);
        tapAt_.reset();
        lastSwipe_ = seconds;
        return;
    }
    if (PlayStory(app, *scene, seconds) || app.time().TimeScale() == 0.0f) return;
    if (!holding_) {
        // Pressed while an action is under way, so the press holds no rest countdown still.
        if (!player->isMoving && !player->RestOutlasts(0.0f) && lastSwipe_ >= 0.0 &&
            seconds - lastSwipe_ < kPatienceSeconds) {
            return;
        }
        Press(app);
        return;
    }
    // Released in the frame in which the rest runs out, the first that takes a move.
    if (player->isMoving || player->RestOutlasts(app.time().DeltaTime())) return;
    MoveDir move = TowardsEventTile(*scene, scene->physics(), PlayerSquare::targetPosition);
    if (move == MoveDir::None) move = Choose(scene->physics(), PlayerSquare::targetPosition);
    if (move != MoveDir::None) Release(app, move, seconds);
}

TileEventUIHandler* Autoplay::FindStory(const Scene& scene) {
    if (!story_) story_ = scene.FindObjectOfType<TileEventUIHandler>();
    return story_.Get();
}

bool Autoplay::PlayStory(Application& app, const Scene& scene, double seconds) {
    TileEventUIHandler* story = FindStory(scene);
    if (!story || story->stage() == TileEventUIHandler::Stage::Idle) return false;
    if (holding_) {
        // The press made for the next hop lets go where it was made: no swipe, and no tap either.
        app.input().ReleaseMouseButton(0);
        holding_ = false;
        return true;
    }
    std::string button;
    if (story->stage() == TileEventUIHandler::Stage::WaitingForTap) {
        button = "ButtonTapToContinue";
    } else if (story->stage() == TileEventUIHandler::Stage::WaitingForPick) {
        const StoryEventPooler* pooler = story->myStoryEventPooler.Get();
        const StoryEvent* event = pooler ? pooler->EventAt(story->currentStoryEventIndex) : nullptr;
        if (!event || event->availableChoices.empty()) return true;
        const int pick = Random::Range(0, static_cast<int>(event->availableChoices.size()));
        button = (event->isCard ? "Card" : "ButtonChoice") + std::to_string(pick);
    }
    // A choice event's outcome plays on while the game runs again.
    if (button.empty()) return app.time().TimeScale() == 0.0f;
    if (lastSwipe_ >= 0.0 && seconds - lastSwipe_ < kPatienceSeconds) return true;
    if (std::optional<Vec2> at = UiLocator::CentreOf(app, button)) {
        app.input().SetPointerPosition(*at);
        app.input().PressMouseButton(0);
        tapAt_ = at;
    }
    return true;
}

MoveDir Autoplay::TowardsEventTile(const Scene& scene, PhysicsWorld& physics, const Vec3& at) const {
    for (const TileEvent* tile : scene.FindObjectsOfType<TileEvent>()) {
        const Vec3 offset = tile->transform().Position() - at;
        // Its box reaches one cell around it: within one column the player hops in anyway.
        if (std::abs(offset.z - 1.0f) > 0.5f || std::abs(offset.x) < 1.5f || std::abs(offset.x) > 2.5f)
            continue;
        const MoveDir side = offset.x > 0.0f ? MoveDir::Right : MoveDir::Left;
        if (Probe(physics, at, side) == Cell::Ground) return side;
    }
    return MoveDir::None;
}

PlayerSquare* Autoplay::FindPlayer(const Scene& scene) {
    if (!player_) player_ = scene.FindObjectOfType<PlayerSquare>();
    return player_.Get();
}

Autoplay::Cell Autoplay::Probe(PhysicsWorld& physics, const Vec3& at, MoveDir direction) {
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics, at + MoveOffset(direction));
    if (!hit || !hit->object) return Cell::Nothing;
    if (hit->object->CompareTag(Tags::kGround)) return Cell::Ground;
    if (hit->object->CompareTag(Tags::kEnemy)) return Cell::Enemy;
    return Cell::Other;
}

MoveDir Autoplay::Choose(PhysicsWorld& physics, const Vec3& at) const {
    static constexpr std::array<MoveDir, 4> kAround = {MoveDir::Forward, MoveDir::Right, MoveDir::Left,
                                                       MoveDir::Backward};
    for (MoveDir direction : kAround) {
        if (Probe(physics, at, direction) == Cell::Enemy) return direction;
    }
    const bool stuck = glm::length(at - lastCell_) < 0.01f && triesHere_ >= kTriesBeforeSidestep;
    if (!stuck && Probe(physics, at, MoveDir::Forward) == Cell::Ground) return MoveDir::Forward;
    // Round the obstacle on the side that leads on to ground ahead, else on any free side.
    for (MoveDir side : {MoveDir::Right, MoveDir::Left}) {
        if (Probe(physics, at, side) == Cell::Ground &&
            Probe(physics, at + MoveOffset(side), MoveDir::Forward) == Cell::Ground) {
            return side;
        }
    }
    for (MoveDir side : {MoveDir::Left, MoveDir::Right, MoveDir::Backward}) {
        if (Probe(physics, at, side) == Cell::Ground) return side;
    }
    return MoveDir::Forward;
}

void Autoplay::Press(Application& app) {
    app.input().SetPointerPosition(app.screenSize * 0.5f);
    app.input().PressMouseButton(0);
    holding_ = true;
}

void Autoplay::Release(Application& app, MoveDir direction, double seconds) {
    const Vec3 at = PlayerSquare::targetPosition;
    triesHere_ = glm::length(at - lastCell_) < 0.01f ? triesHere_ + 1 : 1;
    lastCell_ = at;
    app.input().SetPointerPosition(app.screenSize * 0.5f + SwipeDirection(direction) * kSwipePixels);
    app.input().ReleaseMouseButton(0);
    holding_ = false;
    lastSwipe_ = seconds;
}
