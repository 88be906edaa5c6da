#pragma once

#include <optional>

#include "core/MoveDir.h"
#include "core/Types.h"
#include "platform/object/Ref.h"

class Application;
class PhysicsWorld;
class PlayerSquare;
class Scene;
class TileEventUIHandler;

// A built-in player for unattended runs: it hops forward while the cell ahead is free ground,
// sidesteps around what blocks the way, strikes enemies next to it and turns aside onto an event
// tile in the next row, then taps through the story and picks a card or choice at random. It
// plays only through the input state, with swipes and taps, as a person would: it presses while a
// hop is under way and lets go as the rest after it runs out.
class Autoplay {
public:
    void Feed(Application& app, double seconds);

    static constexpr float kSwipePixels = 150.0f;
    // How long to wait for a ready player to take up a swipe before trying another.
    static constexpr double kPatienceSeconds = 0.4;

private:
    enum class Cell { Nothing, Ground, Enemy, Other };

    MoveDir Choose(PhysicsWorld& physics, const Vec3& at) const;
    // Sideways towards an event tile one row ahead, if one stands within two cells.
    MoveDir TowardsEventTile(const Scene& scene, PhysicsWorld& physics, const Vec3& at) const;
    // Taps the story panel's next button; true while a story event holds the screen.
    bool PlayStory(Application& app, const Scene& scene, double seconds);
    static Cell Probe(PhysicsWorld& physics, const Vec3& at, MoveDir direction);
    // Looked up once per scene, not by scanning every object each frame.
    PlayerSquare* FindPlayer(const Scene& scene);
    TileEventUIHandler* FindStory(const Scene& scene);
    void Press(Application& app);
    void Release(Application& app, MoveDir direction, double seconds);

    Ref<PlayerSquare> player_;
    Ref<TileEventUIHandler> story_;
    bool holding_ = false;
    // A tap pressed in the last frame, released where it was pressed in the next.
    std::optional<Vec2> tapAt_;
    double lastSwipe_ = -1.0;
    // The cell the last forward try started from, and how often it was tried.
    Vec3 lastCell_{1e9f};
    int triesHere_ = 0;
};
