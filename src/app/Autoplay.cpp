#include "app/Autoplay.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/AutoplayHazards.h"
#include "app/UiLocator.h"
#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "player/CamFollow.h"
#include "player/CellBookings.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "scenes/title/MainMenuBuilder.h"
#include "scenes/ui/LevelUpPanelBuilder.h"
#include "scenes/ui/StoryPanelBuilder.h"
#include "scenes/ui/SurvivalHudBuilder.h"
#include "story/StoryEventPooler.h"
#include "story/TileEvent.h"
#include "story/TileEventUIHandler.h"
#include "survival/BerryBush.h"
#include "survival/GoldCoin.h"
#include "survival/Hunger.h"
#include "survival/LevelUp.h"
#include "survival/SleepPoint.h"

namespace {

// A forward try that keeps ending where it started is blocked: go round it.
constexpr int kTriesBeforeSidestep = 3;
constexpr std::array<MoveDir, 2> kSides = {MoveDir::Right, MoveDir::Left};
// How far along a blocked row it looks for the way on, and how many rows beyond the next it
// makes sure the way goes on, so it does not walk into a dead end.
constexpr int kSearchAlongRow = 8;
constexpr int kLookAhead = 2;

}  // namespace

void Autoplay::Feed(Application& app, double seconds) {
    Scene* scene = app.activeScene();
    if (!scene) return;
    FindCast(*scene);
    if (tapAt_) {
        app.input().SetPointerPosition(*tapAt_);
        app.input().ReleaseMouseButton(0);
        tapAt_.reset();
        lastSwipe_ = seconds;
        return;
    }
    PlayerSquare* player = cast_.player.Get();
    if (!player) {
        PressPlay(*scene, app, seconds);
        return;
    }
    if (PlayerSquare::isDead) return;
    if (PlayStory(app, seconds)) return;
    const bool tappedLately = lastTap_ >= 0.0 && seconds - lastTap_ < kPatienceSeconds;
    if (const char* button = WantedButton(); button && !tappedLately) {
        // One pointer: a press held for the next swipe goes first.
        if (holding_) {
            LetGo(app);
            return;
        }
        if (Tap(app, button, seconds)) return;
    }
    if (app.time().TimeScale() == 0.0f) return;
    if (!holding_) {
        // Pressed while an action or its rest is under way, ready for the swipe that follows.
        if (!player->IsMoving() && !player->RestOutlasts(0.0f) && lastSwipe_ >= 0.0 &&
            seconds - lastSwipe_ < kPatienceSeconds) {
            return;
        }
        Press(app);
        return;
    }
    // Released in the frame in which the rest runs out, the first that takes a move.
    if (player->IsMoving() || player->RestOutlasts(app.time().DeltaTime())) return;
    // Not the target cell: after a strike that is the struck enemy's cell.
    const Vec3 at = player->transform().Position();
    MoveDir move = TowardsEventTile(scene->physics(), at);
    if (move == MoveDir::None) move = Choose(scene->physics(), at);
    if (move != MoveDir::None) Release(app, move, seconds);
}

// Pressed once the menu takes presses; a press that came to nothing is tried again.
void Autoplay::PressPlay(const Scene& scene, Application& app, double seconds) {
    const GameObject* object = scene.Find(MainMenuBuilder::kPlayButton);
    const Button* play = object ? object->GetComponent<Button>() : nullptr;
    if (!play || !play->IsInteractable()) return;
    if (lastTap_ >= 0.0 && seconds - lastTap_ < kPatienceSeconds) return;
    Tap(app, MainMenuBuilder::kPlayButton, seconds);
}

bool Autoplay::PlayStory(Application& app, double seconds) {
    TileEventUIHandler* story = cast_.story.Get();
    if (!story || story->stage() == TileEventUIHandler::Stage::Idle) return false;
    if (holding_) {
        LetGo(app);
        return true;
    }
    std::string button;
    if (story->stage() == TileEventUIHandler::Stage::WaitingForTap) {
        button = StoryPanelBuilder::kTapToContinueButton;
    } else if (story->stage() == TileEventUIHandler::Stage::WaitingForPick) {
        const StoryEventPooler* pooler = story->myStoryEventPooler.Get();
        const StoryEvent* event = pooler ? pooler->EventAt(story->currentStoryEventIndex) : nullptr;
        if (!event || event->availableChoices.empty()) return true;
        const int pick = static_cast<int>(picks_() % event->availableChoices.size());
        button =
            event->isCard ? StoryPanelBuilder::CardName(pick) : StoryPanelBuilder::ChoiceButtonName(pick);
    }
    // A choice event's outcome plays on while the game runs again.
    if (button.empty()) return app.time().TimeScale() == 0.0f;
    if (lastSwipe_ >= 0.0 && seconds - lastSwipe_ < kPatienceSeconds) return true;
    Tap(app, button, seconds);
    return true;
}

MoveDir Autoplay::TowardsEventTile(PhysicsWorld& physics, const Vec3& at) const {
    const StoryEventPooler* stories = cast_.stories.Get();
    if (!stories) return MoveDir::None;
    for (const TileEvent* tile : stories->Tiles()) {
        const Vec3 offset = tile->transform().Position() - at;
        // Its box reaches one cell around it: within one column the player hops in anyway.
        if (std::abs(offset.z - 1.0f) > 0.5f || std::abs(offset.x) < 1.5f || std::abs(offset.x) > 2.5f)
            continue;
        const MoveDir side = offset.x > 0.0f ? MoveDir::Right : MoveDir::Left;
        if (OpenStep(physics, at, side)) return side;
    }
    return MoveDir::None;
}

void Autoplay::FindCast(const Scene& scene) {
    if (cast_.player) return;
    cast_.player = scene.FindObjectOfType<PlayerSquare>();
    cast_.hunger = scene.FindObjectOfType<Hunger>();
    cast_.levelUp = scene.FindObjectOfType<LevelUp>();
    cast_.story = scene.FindObjectOfType<TileEventUIHandler>();
    cast_.stories = scene.FindObjectOfType<StoryEventPooler>();
    cast_.fog = scene.FindObjectOfType<CamFollow>();
}

bool Autoplay::Hungry() const {
    const Hunger* hunger = cast_.hunger.Get();
    if (!hunger || hunger->currentFood < 1) return false;
    if (hunger->useTimerBased) return hunger->currentTHunger < kEatBelowSeconds;
    return hunger->currentHunger + hunger->foodRestoresHunger <= hunger->GetMaxHunger();
}

// Room for a harvest: it strikes a bush only while the food would not be lost.
bool Autoplay::WantsFood() const {
    const Hunger* hunger = cast_.hunger.Get();
    return hunger && hunger->currentFood < hunger->maxFood;
}

// A meal is tapped in while a hop is under way, so it costs no move.
const char* Autoplay::WantedButton() const {
    if (cast_.levelUp && cast_.levelUp->IsShown()) return UpgradeButton();
    return Hungry() && cast_.player->IsMoving() ? SurvivalHudBuilder::kEatButton : nullptr;
}

const char* Autoplay::UpgradeButton() const {
    const PlayerSquare& player = *cast_.player;
    const bool hurt =
        static_cast<float>(player.health) < kVitalityBelow * static_cast<float>(player.maxHealth);
    return hurt ? LevelUpPanelBuilder::kVitalityButton : LevelUpPanelBuilder::kEnduranceButton;
}

Autoplay::Cell Autoplay::Probe(PhysicsWorld& physics, const Vec3& at, MoveDir direction) {
    const std::optional<GroundProbe::Hit> hit = GroundProbe::At(physics, at + MoveOffset(direction));
    if (!hit || !hit->object) return Cell::Nothing;
    if (hit->object->CompareTag(Tags::kGround)) return Cell::Ground;
    if (hit->object->CompareTag(Tags::kEnemy)) return Cell::Enemy;
    if (hit->object->CompareTag(Tags::kBush) && hit->object->GetComponentInParent<BerryBush>())
        return Cell::Bush;
    return Cell::Other;
}

// Coins, ketupat and rest points are trigger volumes the ground probe passes through.
bool Autoplay::HoldsPickup(PhysicsWorld& physics, const Vec3& cell) {
    for (Collider* collider : physics.OverlapBox(cell + Vec3(0.0f, 0.5f, 0.0f), Vec3(0.3f))) {
        const GameObject& object = collider->gameObject();
        if (object.GetComponent<GoldCoin>()) return true;
        if (const SleepPoint* rest = object.GetComponent<SleepPoint>(); rest && !rest->IsUsed()) return true;
        if (const BerryBush* bush = object.GetComponent<BerryBush>(); bush && bush->isInstantPickup)
            return true;
    }
    return false;
}

std::optional<MoveDir> Autoplay::TowardsPickup(PhysicsWorld& physics, const Vec3& at) const {
    for (MoveDir side : kSides) {
        if (Probe(physics, at, side) != Cell::Ground) continue;
        const Vec3 beside = at + MoveOffset(side);
        // Beside the player, or one row on from there.
        if (HoldsPickup(physics, beside)) return side;
        if (Probe(physics, at, MoveDir::Forward) != Cell::Ground &&
            Probe(physics, beside, MoveDir::Forward) == Cell::Ground &&
            HoldsPickup(physics, beside + MoveOffset(MoveDir::Forward)))
            return side;
    }
    return std::nullopt;
}

MoveDir Autoplay::Choose(PhysicsWorld& physics, const Vec3& at) const {
    if (const MoveDir strike = EnemyToStrike(physics, at); strike != MoveDir::None) return strike;
    // An enemy hopping into the cell ahead is met there with a strike rather than dodged.
    if (IsBooked(at + MoveOffset(MoveDir::Forward)) && !FogIsClose()) return MoveDir::None;
    if (WantsFood()) {
        for (MoveDir direction : {MoveDir::Forward, MoveDir::Right, MoveDir::Left}) {
            if (Probe(physics, at, direction) == Cell::Bush) return direction;
        }
    }
    if (std::optional<MoveDir> pickup = TowardsPickup(physics, at); pickup && OpenStep(physics, at, *pickup))
        return *pickup;
    const bool stuck = glm::length(at - lastCell_) < 0.01f && triesHere_ >= kTriesBeforeSidestep;
    const Vec3 ahead = at + MoveOffset(MoveDir::Forward);
    const bool forwardOpen = !stuck && OpenStep(physics, at, MoveDir::Forward);
    if (forwardOpen && LeadsOn(physics, ahead, kLookAhead)) return MoveDir::Forward;
    if (std::optional<MoveDir> side = TowardsWayOn(physics, at, kLookAhead + 1);
        side && OpenStep(physics, at, *side))
        return *side;
    if (forwardOpen) return MoveDir::Forward;
    const bool safeHere = !AutoplayHazards::Dangerous(physics, at);
    // Ground ahead that is only dangerous for now: wait where the player stands for it to pass.
    if (!stuck && safeHere && !FogIsClose() && Probe(physics, at, MoveDir::Forward) == Cell::Ground)
        return MoveDir::None;
    // Going back toward the fog is the last way on: an enemy beside that blocks the way is fought first.
    for (MoveDir side : kSides) {
        if (Probe(physics, at, side) == Cell::Enemy) return side;
    }
    for (MoveDir side : {MoveDir::Backward, MoveDir::Left, MoveDir::Right}) {
        if (OpenStep(physics, at, side)) return side;
    }
    return safeHere ? MoveDir::None : MoveDir::Forward;
}

// The enemy ahead is always fought: a strike forward carries the target cell, and the fog with it,
// onto the enemy's cell. One beside or behind is fought only while the fog is far, since those
// strikes let it creep on.
MoveDir Autoplay::EnemyToStrike(PhysicsWorld& physics, const Vec3& at) const {
    if (Probe(physics, at, MoveDir::Forward) == Cell::Enemy) return MoveDir::Forward;
    if (FogIsClose()) return MoveDir::None;
    for (MoveDir direction : {MoveDir::Right, MoveDir::Left, MoveDir::Backward}) {
        if (Probe(physics, at, direction) == Cell::Enemy) return direction;
    }
    return MoveDir::None;
}

// Free ground, booked by no one and, unless the fog is close, walking into no danger.
bool Autoplay::OpenStep(PhysicsWorld& physics, const Vec3& from, MoveDir direction) const {
    if (Probe(physics, from, direction) != Cell::Ground) return false;
    const Vec3 cell = from + MoveOffset(direction);
    return !IsBooked(cell) && (FogIsClose() || !AutoplayHazards::Dangerous(physics, cell));
}

bool Autoplay::IsBooked(const Vec3& cell) const {
    const CellBookings* registry = cast_.player ? cast_.player->enemyManager : nullptr;
    return registry && registry->IsPositionBooked(cell);
}

bool Autoplay::FogIsClose() const {
    return cast_.fog &&
           cast_.fog->transform().Position().z - PlayerSquare::targetPosition.z > kFogHurryMargin;
}

// Whether the strip goes on from this cell for rows more rows: forward from it, or from a cell
// along its row.
bool Autoplay::LeadsOn(PhysicsWorld& physics, const Vec3& cell, int rows) {
    if (rows <= 0) return true;
    const Vec3 ahead = cell + MoveOffset(MoveDir::Forward);
    if (Probe(physics, cell, MoveDir::Forward) == Cell::Ground && LeadsOn(physics, ahead, rows - 1))
        return true;
    return TowardsWayOn(physics, cell, rows).has_value();
}

// Along the row to the nearest cell from which the strip goes on for rows rows, on the nearer side.
std::optional<MoveDir> Autoplay::TowardsWayOn(PhysicsWorld& physics, const Vec3& at, int rows) {
    std::optional<MoveDir> best;
    int bestSteps = kSearchAlongRow + 1;
    for (MoveDir side : kSides) {
        Vec3 cell = at;
        for (int steps = 1; steps < bestSteps; ++steps) {
            if (Probe(physics, cell, side) != Cell::Ground) break;
            cell += MoveOffset(side);
            if (Probe(physics, cell, MoveDir::Forward) == Cell::Ground &&
                LeadsOn(physics, cell + MoveOffset(MoveDir::Forward), rows - 1)) {
                best = side;
                bestSteps = steps;
            }
        }
    }
    return best;
}

void Autoplay::Press(Application& app) {
    app.input().SetPointerPosition(app.screenSize * 0.5f);
    app.input().PressMouseButton(0);
    holding_ = true;
}

void Autoplay::Release(Application& app, MoveDir direction, double seconds) {
    const Vec3 at = cast_.player ? cast_.player->transform().Position() : PlayerSquare::targetPosition;
    triesHere_ = glm::length(at - lastCell_) < 0.01f ? triesHere_ + 1 : 1;
    lastCell_ = at;
    app.input().SetPointerPosition(app.screenSize * 0.5f + SwipeDirection(direction) * kSwipePixels);
    app.input().ReleaseMouseButton(0);
    holding_ = false;
    lastSwipe_ = seconds;
}

void Autoplay::LetGo(Application& app) {
    app.input().SetPointerPosition(app.screenSize * 0.5f);
    app.input().ReleaseMouseButton(0);
    holding_ = false;
}

bool Autoplay::Tap(Application& app, std::string_view button, double seconds) {
    const std::optional<Vec2> at = UiLocator::CentreOf(app, button);
    if (!at) return false;
    app.input().SetPointerPosition(*at);
    app.input().PressMouseButton(0);
    tapAt_ = *at;
    lastTap_ = seconds;
    return true;
}
