/*
 * Checks the geometry of the strip: how far rows bend, how high and wide they are, and how tiles
 * link to their neighbours. The first tests call the generator's static formulas with values
 * worked out by hand. HandBuiltRowTest then builds single rows through GenerateTilesOnRow while
 * the generator itself is switched off. The remaining tests build or stream whole strips and look
 * at pairs of rows, above all at the rule that each row shares a column with the one behind it,
 * and finally at repeatability under a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "core/Random.h"
#include "platform/math/Noise.h"
#include "support/TestApp.h"
#include "world/StripFixture.h"

namespace {

using strip::X;

TEST(RowShape, BendRoundsHalvesToEvenAndSpansTheAmplitude) {
    struct Case {
        float normalized;
        int amplitude;
        int expected;
    };
    // The offset is the rounded product less half the amplitude in whole numbers. For amplitude 7
    // that half is 3, so the range is lopsided, from 0 - 3 = -3 to 7 - 3 = 4. The fractions are
    // exact in binary, so the halves really are halves.
    const Case cases[] = {
        {0.5625f, 8, 0},  // 4.5 rounds to 4
        {0.6875f, 8, 2},  // 5.5 rounds to 6
        {0.0f, 8, -4},   {1.0f, 8, 4}, {0.0f, 7, -3}, {1.0f, 7, 4}, {0.5f, 16, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TilesGenerator::BendOffset(c.normalized, c.amplitude), c.expected)
            << c.normalized << " x " << c.amplitude;
    }
}

TEST(RowShape, NoiseIsClampedAtItsTakenBounds) {
    EXPECT_EQ(TilesGenerator::NormalizedNoise(0.1281187f), 0.0f);
    EXPECT_EQ(TilesGenerator::NormalizedNoise(0.02f), 0.0f);
    EXPECT_EQ(TilesGenerator::NormalizedNoise(0.8024275f), 1.0f);
    EXPECT_EQ(TilesGenerator::NormalizedNoise(0.97f), 1.0f);
    // This is the midpoint of the two bounds: (0.1281187 + 0.8024275) / 2.
    EXPECT_NEAR(TilesGenerator::NormalizedNoise(0.4652731f), 0.5f, 1e-6f);
}

TEST(RowShape, HeightRisesEveryFourRowsInHalfUnitSteps) {
    struct Case {
        int z;
        float noise;
        float expected;
    };
    // The height starts at -2.5 and gains 0.5 for every four whole rows, so row 10 counts as two
    // steps and gives -1.5. Noise is stepped as well: 0.35 adds 1.5 and 0.29 only 1.0.
    const Case cases[] = {
        {0, 0.0f, -2.5f},  {3, 0.0f, -2.5f},  {4, 0.0f, -2.0f},  {10, 0.0f, -1.5f},
        {0, 0.35f, -1.0f}, {0, 0.29f, -1.5f}, {4, 0.35f, -0.5f},
    };
    for (const Case& c : cases) EXPECT_EQ(TilesGenerator::TileHeight(c.z, c.noise), c.expected) << c.z;
}

TEST(RowShape, WidthsAreTwiceAHalfWidthDrawnFromTheSettings) {
    struct Case {
        int minWidth;
        int maxWidth;
        std::set<size_t> widths;
    };
    // The limits are halved in whole numbers, both ends are included, and the result is doubled: 6
    // to 11 gives half-widths 3 to 5 and widths 6, 8 and 10, while 5 to 5 gives only 4.
    const Case cases[] = {{2, 4, {2, 4}}, {5, 5, {4}}, {2, 2, {2}}, {6, 11, {6, 8, 10}}};
    for (const Case& c : cases) {
        TestApp t;
        strip::Strip built;
        t.Load([&](Scene& scene) {
            built = strip::Build(scene, [&](TilesGenerator& g) {
                g._minWidth = c.minWidth;
                g._maxWidth = c.maxWidth;
            });
        });
        std::set<size_t> seen;
        for (const auto& row : built.generator->GetTilesRows()) seen.insert(row->Tiles.size());
        // Compares whole sets, so each allowed width must turn up at least once and no other may
        // appear.
        EXPECT_EQ(seen, c.widths) << c.minWidth << ".." << c.maxWidth;
    }
}

// A generator that stays off, so a test can build rows by hand from a filled tile pool.
class HandBuiltRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Load([this](Scene& scene) {
            built = strip::Build(scene);
            // Has to happen inside Load, before the generator gets a frame in which to build a
            // strip of its own and take tiles.
            built.generator->SetEnabled(false);
        });
        // Eight tiles are enough for the largest use below, a row of four and a row of two in one
        // test.
        built.pool->Init(strip::TileTemplate, 8, "TILE");
    }

    // The first number is half the width, the next two are bends that add up, and z is the row.
    // The caller must keep the returned pointer, because tiles refer to their row through a weak
    // link only.
    std::shared_ptr<TilesRow> BuildRow(int randWidthHalf, int perlin_N, int perlin2_N, int z) {
        auto row = std::make_shared<TilesRow>();
        built.generator->GenerateTilesOnRow(row, randWidthHalf, perlin_N, perlin2_N, z);
        return row;
    }

    TestApp t;
    strip::Strip built;
};

TEST_F(HandBuiltRowTest, TilesStandAtBothBendsAcrossTheRow) {
    // The bends add up to 3 - 5 = -2, and with a half-width of 2 the first tile stands at x -4.
    // Row 0 lies at world z 5.
    const auto row = BuildRow(2, 3, -5, 0);
    ASSERT_EQ(row->Tiles.size(), 4u);
    for (int index = 0; index < 4; ++index) {
        const Tile& tile = *row->Tiles[index];
        const int i = index - 2;
        // The noise is read at the tile's place relative to the row's centre, from -2 to 1 here,
        // and not at its world x, so the bend does not alter the height.
        const float noise = Noise::Perlin(static_cast<float>(i) * 0.25f * 0.5f, 0.0f);
        EXPECT_EQ(tile.transform().Position(),
                  Vec3(-4.0f + index, TilesGenerator::TileHeight(0, noise), 5.0f));
        EXPECT_EQ(tile.TilesRow.lock(), row);
        // Only quarter turns of 0, 90 or 180 degrees about the vertical axis.
        const float yaw = std::fmod(tile.transform().EulerAngles().y + 360.0f, 360.0f);
        const float turns = yaw / 90.0f;
        EXPECT_NEAR(turns, std::round(turns), 1e-3f);
        // The limit sits between 180 and 270, which leaves room for rounding above a half turn and
        // still rules out three quarter turns.
        EXPECT_LT(yaw, 225.0f);
    }
}

TEST_F(HandBuiltRowTest, ARowLinksEachTileToItsSideNeighboursOnly) {
    const auto wide = BuildRow(2, 0, 0, 7);
    const auto& tiles = wide->Tiles;
    EXPECT_FALSE(tiles[0]->Neighbors[Tile::kLeft]);
    EXPECT_FALSE(tiles[3]->Neighbors[Tile::kRight]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tiles[i]->Neighbors[Tile::kRight], tiles[i + 1].Get());
        EXPECT_EQ(tiles[i + 1]->Neighbors[Tile::kLeft], tiles[i].Get());
    }
    // Only one row is known while it is being built, so links forward and back stay empty.
    for (const auto& tile : tiles) {
        EXPECT_FALSE(tile->Neighbors[Tile::kForward]);
        EXPECT_FALSE(tile->Neighbors[Tile::kBackward]);
    }

    const auto narrow = BuildRow(1, 0, 0, 8);
    EXPECT_EQ(narrow->Tiles[0]->Neighbors[Tile::kRight], narrow->Tiles[1].Get());
    EXPECT_EQ(narrow->Tiles[1]->Neighbors[Tile::kLeft], narrow->Tiles[0].Get());
    EXPECT_FALSE(narrow->Tiles[0]->Neighbors[Tile::kLeft]);
    EXPECT_FALSE(narrow->Tiles[1]->Neighbors[Tile::kRight]);
}

TEST_F(HandBuiltRowTest, AHalfWidthOfZeroOrLessBuildsNoTiles) {
    EXPECT_TRUE(BuildRow(0, 1, 1, 0)->Tiles.empty());
    EXPECT_TRUE(BuildRow(-1, 1, 1, 0)->Tiles.empty());
    // The first record is still free, so neither call took a tile from the pool.
    EXPECT_EQ(built.pool->Borrow("TILE"), built.pool->PooledDatas()[0].GameObject.Get());
}

// The first tile of `from` at the same x as `tile`, if any.
const Tile* SameX(const TilesRow& from, const Tile& tile) {
    for (const auto& other : from.Tiles) {
        if (X(other) == tile.transform().Position().x) return other.Get();
    }
    return nullptr;
}

TEST(RowLinks, TheInitialBuildLinksRowsWhereTheirTilesShareAnX) {
    Random::Seed(11);
    TestApp t;
    strip::Strip built;
    // Wild, fast bends so that many tiles have no partner in the row behind.
    t.Load([&](Scene& scene) {
        built = strip::Build(scene, [](TilesGenerator& g) {
            g._amountZ = 200;
            g._amplitude = 40;
            g._frequencyPercent = 0.45f;
        });
    });
    const auto& rows = built.generator->GetTilesRows();
    // Counts tiles with nothing behind them. There must be some in the end, or the check that such
    // tiles get an empty link would never have been put to use.
    int unpartneredTiles = 0;
    for (size_t r = 1; r < rows.size(); ++r) {
        const TilesRow& behind = *rows[r - 1];
        const TilesRow& ahead = *rows[r];
        bool anyLink = false;
        for (const auto& tile : ahead.Tiles) {
            const Tile* partner = SameX(behind, *tile);
            // Covers both outcomes: the link leads to the tile in the same column, or is empty
            // where there is none.
            EXPECT_EQ(tile->Neighbors[Tile::kBackward].Get(), partner);
            if (partner) {
                EXPECT_EQ(partner->Neighbors[Tile::kForward], tile.Get());
            }
            anyLink = anyLink || partner;
            unpartneredTiles += partner ? 0 : 1;
        }
        for (const auto& tile : behind.Tiles)
            EXPECT_EQ(tile->Neighbors[Tile::kForward].Get(), SameX(ahead, *tile));
        EXPECT_TRUE(anyLink) << "rows " << r - 1 << " and " << r;  // every row can be reached
    }
    EXPECT_GT(unpartneredTiles, 0);
}

TEST(RowLinks, StreamedRowsGetNoLinksToTheRowBehindAndDroppedTilesLeaveNoneBehind) {
    TestApp t;
    strip::Strip built;
    t.Load([&](Scene& scene) {
        // Without bends the rows are all centred alike, so tiles do have partners in the row
        // behind. Links missing below are therefore not due to a missing column.
        built = strip::Build(scene, [](TilesGenerator& g) { g._amplitude = g._amplitude2 = 0; });
    });
    TilesGenerator& generator = *built.generator;
    generator.RemoveRowRear();
    // The new rearmost row had links back to the dropped one; those tiles now serve elsewhere.
    for (const auto& tile : generator.GetTilesRows().front()->Tiles)
        EXPECT_FALSE(tile->Neighbors[Tile::kBackward]);

    // Holds the row itself, not a reference to the end of the list, because back() names a
    // different row once AddRowFront has run.
    const auto previousNewest = generator.GetTilesRows().back();
    generator.AddRowFront();
    const auto& newest = *generator.GetTilesRows().back();
    ASSERT_FALSE(newest.Tiles.empty());
    for (const auto& tile : newest.Tiles) EXPECT_FALSE(tile->Neighbors[Tile::kBackward]);
    for (const auto& tile : previousNewest->Tiles) EXPECT_FALSE(tile->Neighbors[Tile::kForward]);
    // Streaming leaves out only the links between rows; tiles side by side are still joined.
    EXPECT_EQ(newest.Tiles[0]->Neighbors[Tile::kRight], newest.Tiles[1].Get());
}

TEST(RowShape, BendsFollowThe32BitNoiseInputsOffsetByTheSeed) {
    Random::Seed(2);
    TestApp t;
    strip::Strip built;
    t.Load([&](Scene& scene) { built = strip::Build(scene, [](TilesGenerator& g) { g._amountZ = 300; }); });
    // At 2 to the 19th, neighbouring floats lie 1/16 apart, as 24 significant bits are available.
    const TilesGenerator& generator = *built.generator;
    // A seed this large leaves the inputs only 1/16 apart at best, so the rounding shows.
    ASSERT_GE(std::abs(generator.GetSeed()), 1 << 19);

    const float amountZ = 300.0f;
    const auto bend = [&](int z, float frequency, int amplitude) {
        // The division and multiplication by the row count would cancel on paper, but each step
        // rounds. They are kept so that the input matches the generator's to the last bit.
        const float u = (static_cast<float>(z) / amountZ) * (frequency * amountZ) +
                        static_cast<float>(generator.GetSeed());
        float t1 = (Noise::Perlin(u, 0.0f) - 0.1281187f) / 0.6743088f;
        t1 = std::fmin(std::fmax(t1, 0.0f), 1.0f);
        // Under the default rounding mode nearbyint takes halves to the even number, the same rule
        // BendOffset is tested for above.
        return static_cast<int>(std::nearbyint(static_cast<double>(t1 * static_cast<float>(amplitude)))) -
               amplitude / 2;
    };
    int pulledRows = 0;
    for (int z = 0; z < 300; ++z) {
        const TilesRow& row = strip::RowAt(generator, z);
        const int halfWidth = static_cast<int>(row.Tiles.size()) / 2;
        // The first tile stands half a width to the left of the centre, so adding the half-width
        // gives back the row's total bend.
        const int centre = static_cast<int>(X(row.Tiles.front())) + halfWidth;
        const int expected = bend(z, 0.13f, 8) + bend(z, 0.01f, 16);
        EXPECT_EQ(row.Tiles.front()->transform().Position().z, static_cast<float>(z + 5));
        if (centre == expected) continue;
        // Only a row the bend would carry clear of the row behind is moved, and only until the
        // two share a single column.
        ASSERT_GT(z, 0) << "row " << z;
        const TilesRow& behind = strip::RowAt(generator, z - 1);
        // Unmoved, the row would cover expected - halfWidth to expected + halfWidth - 1. With
        // half-width 2 and bend 5 that is 3 to 6, which misses a row behind that ends at 2; such a
        // row is pulled until its first tile stands at 2.
        const bool unreachable = expected - halfWidth > X(behind.Tiles.back()) ||
                                 expected + halfWidth - 1 < X(behind.Tiles.front());
        ASSERT_TRUE(unreachable) << "row " << z;
        const bool touching =
            X(row.Tiles.front()) == X(behind.Tiles.back()) || X(row.Tiles.back()) == X(behind.Tiles.front());
        EXPECT_TRUE(touching) << "row " << z;
        ++pulledRows;
    }
    // Keeps the pull an exception: if a tenth of the rows or more were moved, the bends would no
    // longer follow the noise.
    EXPECT_LT(pulledRows, 30);
}

TEST(RowShape, EveryRowSharesAColumnWithTheRowBehind) {
    for (uint64_t seed : {1u, 7u, 11u, 23u, 42u}) {
        Random::Seed(seed);
        TestApp t;
        strip::Strip built;
        t.Load(
            [&](Scene& scene) { built = strip::Build(scene, [](TilesGenerator& g) { g._amountZ = 400; }); });
        for (int i = 0; i < 100; ++i) {  // streamed rows follow the same rule
            built.generator->RemoveRowRear();
            built.generator->AddRowFront();
        }
        const auto& rows = built.generator->GetTilesRows();
        for (size_t z = 1; z < rows.size(); ++z) {
            const TilesRow& behind = *rows[z - 1];
            const TilesRow& row = *rows[z];
            // Tiles in a row fill neighbouring columns without gaps, so two spans that overlap are
            // sure to have a column in common.
            const bool overlap = X(row.Tiles.front()) <= X(behind.Tiles.back()) &&
                                 X(row.Tiles.back()) >= X(behind.Tiles.front());
            ASSERT_TRUE(overlap) << "seed " << seed << ", row " << z;
        }
    }
}

TEST(RowShape, ASeededRunRebuildsTheSameStrip) {
    // Seeds, builds and reads a strip of its own on each call, so nothing but the seed connects
    // the two runs.
    const auto snapshot = [] {
        Random::Seed(99);
        TestApp t;
        strip::Strip built;
        t.Load([&](Scene& scene) {
            // The settings bring in several random choices at once: widths, spires and a feature
            // with less than full chance. A draw that does not follow the seed would show up as a
            // difference.
            built = strip::Build(scene, [](TilesGenerator& g) {
                g._minWidth = 2;
                g._maxWidth = 10;
                g._spireChance = 0.5f;
                g._objectsIntensity = 0.7f;
                g._featureDatas.push_back(strip::SureFeature("ROCK"));
            });
        });
        std::vector<float> values;
        for (const auto& row : built.generator->GetTilesRows()) {
            for (const auto& tile : row->Tiles) {
                const Vec3 p = tile->transform().Position();
                values.insert(values.end(), {p.x, p.y, p.z, tile->transform().EulerAngles().y});
                // The length of the name stands in for the object, which lets everything go into
                // one list of floats; 0 marks an empty tile.
                values.push_back(tile->TileObject ? static_cast<float>(tile->TileObject->name.size()) : 0.0f);
            }
            values.push_back(row->leftSpire ? row->leftSpire->transform().Position().y : 1.0f);
        }
        return values;
    };
    EXPECT_EQ(snapshot(), snapshot());
}

}  // namespace
