/*
 * Builds strips of tile rows with chosen grass and spire settings and checks where the decorations
 * end up. BuildDressed fixes the random seed and the row width, then each test walks the
 * generator's rows and counts or measures what they hold. Grass and leaves compete for the free
 * tiles of a row, while spires stand beside it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Random.h"
#include "support/TestApp.h"
#include "world/StripFixture.h"

namespace {

using strip::CountHolding;

strip::Strip BuildDressed(TestApp& t, int width, const std::function<void(TilesGenerator&)>& configure) {
    // The same seed before each build makes the chance-based results repeat from run to run.
    Random::Seed(77);
    strip::Strip built;
    t.Load([&](Scene& scene) {
        built = strip::Build(scene, [&](TilesGenerator& g) {
            // Equal limits leave one possible width for the rows. The test's own settings come
            // afterwards and could still override it.
            g._minWidth = g._maxWidth = width;
            configure(g);
        });
    });
    return built;
}

TEST(Decoration, EveryRowGetsOneTuftOfGrassOrTwoAboveHalfIntensity) {
    // Half intensity itself still gives one tuft; the second appears only above it, as the pair
    // 0.5 and 0.51 shows.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {0.5f, 1}, {0.51f, 2}, {1.0f, 2}};
    for (const auto& [intensity, tufts] : cases) {
        TestApp t;
        const auto built = BuildDressed(t, 4, [&](TilesGenerator& g) { g._objectsIntensity = intensity; });
        for (const auto& row : built.generator->GetTilesRows()) {
            ASSERT_EQ(CountHolding(*row, "Grass"), tufts) << intensity;
            for (const auto& tile : row->Tiles) {
                if (!strip::Holds(*tile, "Grass")) continue;
                EXPECT_TRUE(tile->TileObjectIsPooled);
                EXPECT_FALSE(tile->TileObjectIsFeature);
                EXPECT_EQ(tile->TileObject->transform().Position(), tile->transform().Position());
            }
        }
    }
}

TEST(Decoration, LeavesFindNoFreeTileOnANarrowRowFullOfGrass) {
    TestApp t;
    const auto built = BuildDressed(t, 2, [](TilesGenerator& g) { g._objectsIntensity = 1.0f; });
    // Two tufts on two tiles leave 2 - 2 = 0 free, so a leaf found here would have taken a tile
    // from the grass.
    for (const auto& row : built.generator->GetTilesRows()) {
        EXPECT_EQ(CountHolding(*row, "Grass"), 2);
        EXPECT_EQ(CountHolding(*row, "Leaves"), 0);
    }
}

TEST(Decoration, LeavesLieOnSomeRowsOfAWideStripAtMostOncePerRow) {
    TestApp t;
    const auto built = BuildDressed(t, 4, [](TilesGenerator&) {});
    int rowsWithLeaves = 0;
    for (const auto& row : built.generator->GetTilesRows()) {
        const int leaves = CountHolding(*row, "Leaves");
        EXPECT_LE(leaves, 1);
        // With at most one per row, adding up the leaves counts the rows that have them.
        rowsWithLeaves += leaves;
    }
    EXPECT_GT(rowsWithLeaves, 0);
    EXPECT_LT(rowsWithLeaves, 60);
}

TEST(Decoration, GrassStopsWhenEveryTileIsTakenEvenAboveFullIntensity) {
    TestApp t;
    const auto built = BuildDressed(t, 2, [](TilesGenerator& g) { g._objectsIntensity = 3.0f; });
    for (const auto& row : built.generator->GetTilesRows()) EXPECT_EQ(CountHolding(*row, "Grass"), 2);
}

TEST(Decoration, SpiresStandOutsideTheRowSunkByAWholeDepth) {
    TestApp t;
    const auto built = BuildDressed(t, 4, [](TilesGenerator& g) { g._spireChance = 1.0f; });
    std::set<float> depths;
    for (const auto& row : built.generator->GetTilesRows()) {
        ASSERT_TRUE(row->leftSpire && row->rightSpire);
        const Vec3 first = row->Tiles.front()->transform().Position();
        const Vec3 last = row->Tiles.back()->transform().Position();
        const Vec3 left = row->leftSpire->transform().Position();
        const Vec3 right = row->rightSpire->transform().Position();
        // Offsets are taken from the row's end tiles: a first tile at x 0 puts the left spire at
        // -3, and a last tile at x 3 puts the right one at 7.
        EXPECT_EQ(left.x, first.x - 3.0f);
        EXPECT_EQ(right.x, last.x + 4.0f);
        EXPECT_EQ(left.z, first.z);
        EXPECT_EQ(right.z, last.z);
        for (const float depth : {first.y - left.y, last.y - right.y}) {
            EXPECT_EQ(depth, std::round(depth));
            depths.insert(depth);
        }
    }
    // Each row adds its two depths to the set, and across the whole strip every depth from 0 to 4
    // must turn up, with none beyond.
    EXPECT_EQ(depths, (std::set<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST(Decoration, NoSpiresWhenTheirChanceIsZero) {
    TestApp t;
    const auto built = BuildDressed(t, 4, [](TilesGenerator& g) { g._spireChance = 0.0f; });
    for (const auto& row : built.generator->GetTilesRows()) EXPECT_FALSE(row->leftSpire || row->rightSpire);
}

}  // namespace
