/*
 * Checks how EnemyManager books cells: by x and z alone, with UpdateHash freeing the first cell
 * given and booking the second. Each test makes a fresh manager, so no booking carries over.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyManager.h"
#include "platform/object/Scene.h"
#include "support/TestApp.h"

namespace {

EnemyManager& AddManager(TestApp& t) {
    EnemyManager* manager = nullptr;
    // The callback has to run before Load returns, as the pointer is dereferenced right after. The
    // scene owns the manager, so the reference lasts only as long as t's scene.
    t.Load([&](Scene& scene) { manager = &scene.CreateObject("Player").AddComponent<EnemyManager>(); });
    return *manager;
}

TEST(EnemyManagerBooking, HeightDoesNotMatter) {
    TestApp t;
    EnemyManager& manager = AddManager(t);
    manager.UpdateHash({99.0f, 0.0f, 99.0f}, {3.0f, 0.7f, 5.0f});
    EXPECT_TRUE(manager.IsPositionBooked({3.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(manager.IsPositionBooked({3.0f, 12.0f, 5.0f}));
    EXPECT_FALSE(manager.IsPositionBooked({3.0f, 0.0f, 6.0f}));
}

// -0.0f equals 0.0f but has different bits, so a key made from the raw bits would split one cell
// in two. The zeros differ in sign when asking, freeing and booking in turn.
TEST(EnemyManagerBooking, NegativeZeroIsTheSameCell) {
    TestApp t;
    EnemyManager& manager = AddManager(t);
    manager.UpdateHash({}, {0.0f, 0.0f, 5.0f});
    EXPECT_TRUE(manager.IsPositionBooked({-0.0f, 0.0f, 5.0f}));
    manager.UpdateHash({-0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, -0.0f});
    EXPECT_FALSE(manager.IsPositionBooked({0.0f, 0.0f, 5.0f}));
    EXPECT_TRUE(manager.IsPositionBooked({1.0f, 0.0f, 0.0f}));
}

TEST(EnemyManagerBooking, UpdateMovesTheBookingAndSameCellStaysBookedOnce) {
    TestApp t;
    EnemyManager& manager = AddManager(t);
    manager.UpdateHash({}, {2.0f, 0.0f, 2.0f});
    manager.UpdateHash({2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 3.0f});
    EXPECT_FALSE(manager.IsPositionBooked({2.0f, 0.0f, 2.0f}));
    EXPECT_TRUE(manager.IsPositionBooked({2.0f, 0.0f, 3.0f}));

    // Old and new cell are the same, so the booking must survive its own freeing.
    manager.UpdateHash({2.0f, 0.0f, 3.0f}, {2.0f, 0.0f, 3.0f});
    manager.UpdateHash({7.0f, 0.0f, 7.0f}, {2.0f, 1.0f, 3.0f});  // freeing an unbooked cell does nothing
    EXPECT_EQ(manager.hashPos.size(), 1u);
    EXPECT_TRUE(manager.IsPositionBooked({2.0f, 0.0f, 3.0f}));
}

}  // namespace
