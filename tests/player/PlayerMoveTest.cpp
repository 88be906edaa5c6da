/*
 * Drives the player by swipes and keys across the strip that PlayerWorld builds, and checks what
 * each kind of move does to its position, the booked cells, the target, the distance text and the
 * start module. Each test makes its own world and steps one frame before the first input. After
 * that, game time passes only through the stepping calls, so the checks sit at chosen moments of a
 * hop or strike. PlayerSquare::targetPosition is static and therefore read through the class,
 * whichever world is alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "enemies/Enemy.h"
#include "enemies/EnemyManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"

namespace {

// Every drag from kFrom is 200 pixels long and runs along a single axis, so its direction is never
// in question.
constexpr Vec2 kFrom{270.0f, 300.0f};
constexpr Vec2 kUp{270.0f, 500.0f};
constexpr Vec2 kRight{470.0f, 300.0f};
constexpr Vec2 kLeft{70.0f, 300.0f};

// A quaternion and its negative stand for the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so 0.9999 allows
// roughly 1.6 degrees of difference.
bool ModelFaces(const PlayerSquare& player, float yaw) {
    const Quat facing = player.playerModel->transform().LocalRotation();
    return std::abs(glm::dot(facing, Transform::EulerToQuat({0.0f, yaw, 0.0f}))) > 0.9999f;
}

TEST(PlayerMove, StepHopsOneCellBooksItAndRests) {
    PlayerWorld w;
    w.HoldTheFog();
    w.t.Step();
    EXPECT_FALSE(w.player->enemyManager->IsPositionBooked({0.0f, 0.0f, 0.0f}));  // not before the first step
    w.SwipeUp();
    EXPECT_TRUE(w.player->IsMoving());
    EXPECT_EQ(PlayerSquare::targetPosition, Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(w.player->enemyManager->IsPositionBooked({0.0f, 0.0f, 1.0f}));

    // A quarter of a second is about the middle of the hop. The 0.27 s that follow bring the total
    // to 0.52 s, by which time the player must stand exactly on the cell.
    w.t.StepSeconds(0.25);
    EXPECT_GT(w.player->transform().Position().y, 0.5f);  // mid-arc
    w.t.StepSeconds(0.27);
    EXPECT_EQ(w.player->transform().Position(), Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(w.player->IsMoving());
    EXPECT_EQ(w.player->CurrentMove(), MoveDir::None);
    // Landing ends the move but starts a rest. That is why WaitUntilReady looks at WaitTime as
    // well as IsMoving.
    EXPECT_GT(w.player->WaitTime(), 0.4f);
    EXPECT_EQ(w.player->textDistance->text, "1");
    EXPECT_EQ(w.Walks(), 1);
}

// Moves that cannot step turn the character and hop it in place; the bookings stay as they were.
TEST(PlayerMove, BlockedMovesTurnAndHopInPlace) {
    struct Case {
        const char* what;
        Vec2 swipeTo;
        float yaw;
    };
    const Case cases[] = {{"a rock to the right", kRight, 90.0f},
                          {"a hole to the left", kLeft, -90.0f},
                          {"a cell ahead that an enemy booked", kUp, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rock, the hole and the booked cell are present in every case; the swipe alone
        // decides which of them the player runs into.
        PlayerWorld w([](Scene& scene) { PlayerWorld::Rock(scene, {1.0f, 0.0f, 0.0f}); });
        w.HoldTheFog();
        w.RemoveGround({-1.0f, 0.0f, 0.0f});
        w.t.Step();
        // No enemy object stands behind this booking. The call leaves exactly one booked cell, the
        // one ahead of the player, and the size check at the end relies on that.
        w.player->enemyManager->UpdateHash({50.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 1.0f});

        w.Swipe(kFrom, c.swipeTo);
        EXPECT_TRUE(w.player->IsMoving());
        // A blocked move aims at the player's own cell, so the target does not name the cell that
        // was refused.
        EXPECT_EQ(PlayerSquare::targetPosition, Vec3(0.0f));
        EXPECT_TRUE(ModelFaces(*w.player, c.yaw));
        w.t.StepSeconds(0.27);  // a hop in place takes half a step
        EXPECT_FALSE(w.player->IsMoving());
        EXPECT_EQ(w.player->transform().Position(), Vec3(0.0f));
        EXPECT_EQ(w.Walks(), 1);
        // The one entry is the enemy's booking from above. A second would mean that the hop in
        // place had booked a cell for the player.
        EXPECT_EQ(w.player->enemyManager->hashPos.size(), 1u);
    }
}

// A strike hops only the model towards the enemy and back; the player keeps its cell, and the
// target stays on the enemy's cell until the next move.
TEST(PlayerMove, StrikeHurtsTheEnemyAndLeavesTargetOnItsCell) {
    // Filled in by the builder, which runs inside the PlayerWorld constructor, so it has to be
    // declared before the world.
    Enemy* enemy = nullptr;
    PlayerWorld w([&](Scene& scene) { enemy = &PlayerWorld::AddEnemy(scene, {0.0f, 0.0f, 1.0f}); });
    w.HoldTheFog();
    w.t.Step();
    // The cell ahead is booked here just as in the blocked case above, yet the swipe must end in a
    // strike, because an enemy really stands there.
    w.player->enemyManager->UpdateHash(Vec3(0.0f, 0.0f, 1.0f), Vec3(0.0f, 0.0f, 1.0f));  // its own cell
    w.player->attackPower = 3;

    w.SwipeUp();
    EXPECT_TRUE(w.player->IsAttacking());
    EXPECT_EQ(PlayerSquare::targetPosition, Vec3(0.0f, 0.5f, 1.0f));  // the enemy's top, lowered by 0.5
    w.t.StepSeconds(0.22);
    // The model is well on its way to the enemy while the player's own transform has not left the
    // origin.
    EXPECT_GT(w.player->playerModel->transform().Position().z, 0.3f);
    EXPECT_EQ(w.player->transform().Position(), Vec3(0.0f));
    w.t.StepSeconds(0.05);
    // AddEnemy gives 20 health by default, and an attack power of 3 leaves 17.
    EXPECT_EQ(enemy->health, 17);
    EXPECT_FALSE(w.player->IsAttacking());
    EXPECT_NE(w.FindAny("HitFX"), nullptr);
    // Either variant may be played, so only their sum is fixed.
    EXPECT_EQ(w.audio().CountOf("attack1") + w.audio().CountOf("attack2"), 1);
    w.t.StepSeconds(0.25);
    EXPECT_FALSE(w.player->IsMoving());
    EXPECT_EQ(w.player->playerModel->transform().Position(), Vec3(0.0f));
    EXPECT_EQ(w.Walks(), 1);
    EXPECT_EQ(PlayerSquare::targetPosition, Vec3(0.0f, 0.5f, 1.0f));
    EXPECT_EQ(w.player->PosNow(), Vec3(0.0f));
    EXPECT_FALSE(w.player->enemyManager->IsPositionBooked({0.0f, 0.0f, 0.0f}));
}

TEST(PlayerMove, EnemyGoneDuringTheStrikeTakesNoDamageAndTheStrikeStillEnds) {
    Enemy* enemy = nullptr;
    PlayerWorld w([&](Scene& scene) { enemy = &PlayerWorld::AddEnemy(scene, {0.0f, 0.0f, 1.0f}); });
    w.HoldTheFog();
    w.t.Step();
    w.SwipeUp();
    // The enemy goes after the strike has begun and before it lands, so the blow finds its target
    // missing. The 0.55 s cover a whole strike, which the test above sees finished after 0.52 s.
    w.t.scene().Destroy(enemy->gameObject());
    w.t.StepSeconds(0.55);
    EXPECT_EQ(w.FindAny("HitFX"), nullptr);
    EXPECT_FALSE(w.player->IsMoving());
    EXPECT_EQ(w.player->playerModel->transform().Position(), Vec3(0.0f));
    EXPECT_EQ(w.Walks(), 1);
}

// Tiles centred on half cells show the rounding of the distance: halfway goes to the even number.
TEST(PlayerMove, DistanceRoundsHalfwayToEven) {
    // The strip ends at x 2, so tiles at x 10 are clear of it and the player can only stand on
    // these three.
    PlayerWorld w([](Scene& scene) {
        for (float z : {1.5f, 2.5f, 3.5f}) PlayerWorld::Ground(scene, {10.0f, 0.0f, z});
    });
    w.HoldTheFog();
    // Moved before the first step, so the player starts up on the half cell and hops from 1.5 to
    // 2.5 and then 3.5.
    w.player->transform().SetPosition({10.0f, 0.0f, 1.5f});
    w.t.Step();
    // 2.5 shows as 2 and 3.5 as 4. Rounding halves upwards would give 3 and 4, so the first hop is
    // the one that tells the two rules apart.
    const char* shown[] = {"2", "4"};
    for (const char* expected : shown) {
        w.SwipeUp();
        w.WaitUntilReady();
        EXPECT_EQ(w.player->textDistance->text, expected);
    }
    EXPECT_EQ(w.player->transform().Position().z, 3.5f);
}

TEST(PlayerMove, DistanceOnlyGrowsAndStreamingOnlyOnNewFurthestRowsPastTheDropRow) {
    PlayerWorld w;
    w.HoldTheFog();
    w.player->dropTileFrom = 2.0f;
    w.t.Step();
    // Reports whether a landing scheduled AddRemoveTiles. The question is asked right after the
    // landing, before the rest is waited out, while the scheduled call can still be pending.
    auto hop = [&](KeyCode key) {
        w.Key(key);
        w.t.StepSeconds(0.52);
        const bool streams = w.player->IsInvoking("AddRemoveTiles");
        w.WaitUntilReady();
        return streams;
    };
    EXPECT_FALSE(hop(KeyCode::W));  // z 1
    EXPECT_FALSE(hop(KeyCode::W));  // z 2: not beyond the drop row
    EXPECT_TRUE(hop(KeyCode::W));   // z 3
    EXPECT_FALSE(hop(KeyCode::S));  // back to 2
    EXPECT_FALSE(hop(KeyCode::W));  // 3 again: reached before
    // The step back to row 2 and the return to row 3 leave the text alone: it holds the furthest
    // row reached, not the current one or the number of hops.
    EXPECT_EQ(w.player->textDistance->text, "3");
    EXPECT_TRUE(hop(KeyCode::W));  // 4
    EXPECT_EQ(w.player->textDistance->text, "4");
}

TEST(PlayerMove, StartModuleGoesWhenThePlayerHeadsForItsRow) {
    PlayerWorld w;
    w.HoldTheFog();
    w.player->destroyStartingModuleAt = 2;
    w.t.Step();
    EXPECT_TRUE(w.t.app().log().Contains("Start Module found.. all good.."));
    ASSERT_TRUE(w.player->startModule);
    w.SwipeUp();
    w.WaitUntilReady();
    EXPECT_TRUE(w.player->startModule);
    w.SwipeUp();  // heading for row 2
    // Two frames are far less than the half second a hop takes, so the module must go when the
    // player sets off for row 2, not when it arrives.
    w.t.Step(2);
    EXPECT_FALSE(w.player->startModule);
    EXPECT_EQ(w.FindAny("StartingModule"), nullptr);
}

TEST(PlayerMove, MissingStartModuleIsReported) {
    // This builder runs after the start area has been built, so the module exists but a search for
    // its name finds nothing.
    PlayerWorld w([](Scene& scene) { scene.Find("StartingModule")->name = "Elsewhere"; });
    w.t.Step();
    EXPECT_TRUE(w.t.app().log().Contains("Start Module not set, attempting to find it"));
    EXPECT_TRUE(w.t.app().log().Contains("Start Module NOT found!"));
}

}  // namespace
