/*
 * Exercises a pool that makes its copies up front in Init, lends them by key through Borrow and
 * takes them back through Return. The tests watch its record list, whose order decides which copy
 * is lent next and whose flags tell which are out. The later tests destroy copies behind the
 * pool's back and check that their records are passed over and never mistaken for newer copies.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "world/Math.h"
#include "world/ObjectPooling.h"
#include "world/StripFixture.h"

namespace {

// Gives each test a fresh scene with an empty pool. The pool pointer is not owned; it points to a
// component in the scene of t.
class ObjectPoolingTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Load([this](Scene& scene) { pool = &scene.CreateObject("Pool").AddComponent<ObjectPooling>(); });
    }

    TestApp t;
    ObjectPooling* pool = nullptr;
};

TEST_F(ObjectPoolingTest, InitParksCopiesUnparentedAndAppendsRecordsInOrder) {
    pool->Init(strip::Marker("Rock"), 2, "ROCK");
    pool->Init(strip::Marker("Bush"), 1, "BUSH");
    // Counts of zero and below add no records and do no harm, so the list below holds just the two
    // rocks and the bush.
    pool->Init(strip::Marker("Rock"), 0, "ROCK");
    pool->Init(strip::Marker("Rock"), -3, "ROCK");

    const auto& records = pool->PooledDatas();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Key, "ROCK");
    EXPECT_EQ(records[1].Key, "ROCK");
    EXPECT_EQ(records[2].Key, "BUSH");
    for (const PoolData& record : records) {
        EXPECT_FALSE(record.IsBorrowed);
        EXPECT_EQ(record.GameObject->transform().Position(), Math::Vector3Null);
        EXPECT_EQ(record.GameObject->transform().Parent(), nullptr);
    }
}

TEST_F(ObjectPoolingTest, BorrowHandsOutCopiesInCreationOrderAcrossInits) {
    pool->Init(strip::Marker("Rock"), 2, "ROCK");
    pool->Init(strip::Marker("Bush"), 2, "BUSH");
    pool->Init(strip::Marker("Rock"), 2, "ROCK");
    // The reference stays bound to the pool's own list, so the flags read at the end show the
    // state after the borrowing. Records 0 and 1 are rocks, 2 and 3 bushes, 4 and 5 rocks again.
    const auto& records = pool->PooledDatas();

    EXPECT_EQ(pool->Borrow("ROCK"), records[0].GameObject.Get());
    EXPECT_EQ(pool->Borrow("ROCK"), records[1].GameObject.Get());
    EXPECT_EQ(pool->Borrow("ROCK"), records[4].GameObject.Get());
    EXPECT_EQ(pool->Borrow("ROCK"), records[5].GameObject.Get());
    EXPECT_EQ(pool->Borrow("ROCK"), nullptr);
    EXPECT_TRUE(records[5].IsBorrowed);
    EXPECT_FALSE(records[2].IsBorrowed);
}

TEST_F(ObjectPoolingTest, BorrowOfAnUnknownKeyOrOtherLetterCaseReturnsNone) {
    pool->Init(strip::Marker("Rock"), 1, "ROCK");
    EXPECT_EQ(pool->Borrow("TILE"), nullptr);
    // Keys are matched letter for letter, so the lower-case spelling finds nothing even though an
    // idle rock is there.
    EXPECT_EQ(pool->Borrow("rock"), nullptr);
    EXPECT_FALSE(pool->PooledDatas()[0].IsBorrowed);
}

TEST_F(ObjectPoolingTest, ReturnParksKeepingRotationAndTheEarliestIdleCopyComesOutFirst) {
    pool->Init(strip::Marker("Rock"), 3, "ROCK");
    GameObject* first = pool->Borrow("ROCK");
    GameObject* second = pool->Borrow("ROCK");
    const Quat turned = Transform::EulerToQuat({0.0f, 90.0f, 0.0f});
    first->transform().SetPosition({1.0f, 2.0f, 3.0f});
    first->transform().SetRotation(turned);

    pool->Return(first);
    EXPECT_EQ(first->transform().Position(), Math::Vector3Null);
    // For unit quaternions a dot product of 1 means the same rotation, so parking moved the copy
    // but did not turn it.
    EXPECT_NEAR(glm::dot(first->transform().Rotation(), turned), 1.0f, 1e-6f);
    // Record 2 has never been lent and is idle too, yet record 0 comes out again: the order of the
    // list counts, not how long a copy has been idle.
    EXPECT_EQ(pool->Borrow("ROCK"), first);
    pool->Return(second);
    EXPECT_EQ(pool->Borrow("ROCK"), second);
}

TEST_F(ObjectPoolingTest, ReturningTwiceOrReturningAStrangerChangesNothing) {
    pool->Init(strip::Marker("Rock"), 2, "ROCK");
    GameObject* rock = pool->Borrow("ROCK");
    pool->Return(rock);
    // Had the second return booked the rock twice, it could be lent to two borrowers. The next
    // three calls rule that out: the rock, then the other copy, then none.
    pool->Return(rock);
    EXPECT_EQ(pool->Borrow("ROCK"), rock);
    EXPECT_NE(pool->Borrow("ROCK"), rock);
    EXPECT_EQ(pool->Borrow("ROCK"), nullptr);

    GameObject& stranger = t.scene().CreateObject("Stranger");
    stranger.transform().SetPosition({4.0f, 0.0f, 4.0f});
    pool->Return(&stranger);
    pool->Return(nullptr);
    EXPECT_EQ(stranger.transform().Position(), Vec3(4.0f, 0.0f, 4.0f));
}

TEST_F(ObjectPoolingTest, ACopyDestroyedByItsOwnLogicIsNeverHandedOutAgain) {
    pool->Init(strip::Marker("Coin"), 3, "COIN");
    GameObject* eaten = pool->PooledDatas()[0].GameObject.Get();
    GameObject* collected = pool->Borrow("COIN");
    ASSERT_EQ(collected, eaten);
    t.scene().Destroy(collected);
    // Still in the frame of its destruction: already gone for the pool.
    pool->Return(collected);
    t.Step();
    GameObject* idleVictim = pool->PooledDatas()[2].GameObject.Get();
    t.scene().Destroy(idleVictim);
    t.Step();

    // Record 0 was destroyed while on loan and record 2 while idle, so only record 1 can still be
    // lent.
    EXPECT_EQ(pool->Borrow("COIN"), pool->PooledDatas()[1].GameObject.Get());
    EXPECT_EQ(pool->Borrow("COIN"), nullptr);
    // The record of a destroyed copy stays in the list with an empty reference, so the indices of
    // the others do not shift.
    EXPECT_FALSE(pool->PooledDatas()[0].GameObject);
}

TEST_F(ObjectPoolingTest, ACopyMadeWhereADestroyedOneLivedIsTakenBackAsItself) {
    pool->Init(strip::Marker("Coin"), 1, "COIN");
    GameObject* collected = pool->Borrow("COIN");
    t.scene().Destroy(collected);
    t.Step();
    // The scene hands the freed memory to the next object made, so this copy may well share the
    // address of the destroyed one.
    pool->Init(strip::Marker("Coin"), 1, "COIN");
    GameObject* fresh = pool->Borrow("COIN");
    ASSERT_EQ(fresh, pool->PooledDatas()[1].GameObject.Get());
    fresh->transform().SetPosition({3.0f, 0.0f, 3.0f});

    pool->Return(fresh);
    // A search by bare address could stop at record 0, whose copy is dead, and leave this one
    // marked as lent. The flag, the position and the next loan together show that the right record
    // was found.
    EXPECT_FALSE(pool->PooledDatas()[1].IsBorrowed);
    EXPECT_EQ(fresh->transform().Position(), Math::Vector3Null);
    EXPECT_EQ(pool->Borrow("COIN"), fresh);
}

}  // namespace
