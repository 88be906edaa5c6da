#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "core/MoveDir.h"
#include "core/Types.h"
#include "platform/object/Ref.h"

class Application;
class CamFollow;
class Hunger;
class LevelUp;
class PhysicsWorld;
class PlayerSquare;
class Scene;
class StoryEventPooler;
class TileEventUIHandler;

// A built-in player for unattended runs: on the main menu it presses Play. In the game it hops
// forward while the cell ahead is free ground and the way goes on beyond it, goes round what
// blocks the way, keeps off spikes about to strike, arrows' paths and sweeping flames, strikes
// enemies next to it and bushes beside its way while it has room for their food, steps aside into coins,
// ketupat and rest points next to its way and onto an event tile in the next row, then taps through the story
// and picks a card or choice at random. It eats with the Eat button when its hunger runs low and food is
// carried, and picks an upgrade when the level-up panel opens. It plays only through the input
// state, with swipes and taps, as a person would: it presses while a hop is under way and lets go
// as the rest after it runs out.
class Autoplay {
public:
    void Feed(Application& app, double seconds);

    static constexpr float kSwipePixels = 150.0f;
    // How long to wait for a ready player to take up a swipe, or for a tap to take effect, before
    // trying another.
    static constexpr double kPatienceSeconds = 0.4;
    // Seconds of food left (timer mode) at which it eats.
    static constexpr float kEatBelowSeconds = 5.0f;
    // Below this share of its health it takes vitality, above it endurance.
    static constexpr float kVitalityBelow = 0.7f;
    // How far the fog may come past the player's target cell (it kills beyond 4) before the
    // player stops waiting for dangers to pass and fighting beside or behind.
    static constexpr float kFogHurryMargin = 2.5f;

private:
    enum class Cell { Nothing, Ground, Enemy, Bush, Other };

    // What it plays with, looked up once per scene rather than by scanning every object each frame.
    struct Cast {
        Ref<PlayerSquare> player;
        Ref<Hunger> hunger;
        Ref<LevelUp> levelUp;
        Ref<TileEventUIHandler> story;
        Ref<StoryEventPooler> stories;
        Ref<CamFollow> fog;
    };

    MoveDir Choose(PhysicsWorld& physics, const Vec3& at) const;
    // Enemies and traps: an adjacent enemy to strike, and whether a step is free ground that walks
    // into no danger (any free ground will do when the fog is close).
    MoveDir EnemyToStrike(PhysicsWorld& physics, const Vec3& at) const;
    bool OpenStep(PhysicsWorld& physics, const Vec3& from, MoveDir direction) const;
    bool IsBooked(const Vec3& cell) const;
    bool FogIsClose() const;
    // A side step into a pickup or a rest point next to the way, if there is one.
    std::optional<MoveDir> TowardsPickup(PhysicsWorld& physics, const Vec3& at) const;
    // Sideways towards an event tile one row ahead, if one stands within two cells.
    MoveDir TowardsEventTile(PhysicsWorld& physics, const Vec3& at) const;
    static bool LeadsOn(PhysicsWorld& physics, const Vec3& cell, int rows);
    static std::optional<MoveDir> TowardsWayOn(PhysicsWorld& physics, const Vec3& at, int rows);
    void PressPlay(const Scene& scene, Application& app, double seconds);
    // Taps the story panel's next button; true while a story event holds the screen.
    bool PlayStory(Application& app, double seconds);
    bool WantsFood() const;
    bool Hungry() const;
    // The survival button it wants to tap now, if any.
    const char* WantedButton() const;
    const char* UpgradeButton() const;

    static Cell Probe(PhysicsWorld& physics, const Vec3& at, MoveDir direction);
    static bool HoldsPickup(PhysicsWorld& physics, const Vec3& cell);
    void FindCast(const Scene& scene);
    void Press(Application& app);
    void Release(Application& app, MoveDir direction, double seconds);
    // Lets go of a held press where it was made: no swipe, and no tap either.
    void LetGo(Application& app);
    // A press on the named button, released where it was pressed in the next frame; false if the
    // button is not shown.
    bool Tap(Application& app, std::string_view button, double seconds);

    Cast cast_;
    // Its picks of cards and choices come from a generator of its own: a person's choice draws
    // nothing from the game's, so a recording of its run replays without it to the same run.
    static constexpr uint64_t kPicksSeed = 0x5eed;
    std::mt19937_64 picks_{kPicksSeed};
    bool holding_ = false;
    std::optional<Vec2> tapAt_;
    double lastSwipe_ = -1.0;
    double lastTap_ = -1.0;
    // The cell the last forward try started from, and how often it was tried.
    Vec3 lastCell_{1e9f};
    int triesHere_ = 0;
};
