/*
 * Drives a strip of tile rows through its first build, rear removal, front adding and a second
 * enable, and checks the result against the pool's own records. Loading the test scene wakes the
 * generator, which fills the pool and builds the rows, so settings must be in place before that.
 * The pool's borrowed flags, the row list and the running Z count are then compared, since a row
 * leaving the strip has to give its pooled objects back.
 */
#include <gtest/gtest.h>

#include "core/Random.h"
#include "support/TestApp.h"
#include "world/Math.h"
#include "world/StripFixture.h"

namespace {

size_t BorrowedCount(const ObjectPooling& pool, const std::string& key) {
    size_t count = 0;
    for (const PoolData& record : pool.PooledDatas()) count += record.Key == key && record.IsBorrowed ? 1 : 0;
    return count;
}

// Finds the record by object identity, or nullptr if the pool doesn't hold the object. Callers
// dereference the result at once, so pass only objects that came from the pool.
const PoolData* RecordOf(const ObjectPooling& pool, const GameObject* object) {
    for (const PoolData& record : pool.PooledDatas()) {
        if (record.GameObject == object) return &record;
    }
    return nullptr;
}

TEST(RowStreaming, TheInitialBuildFillsEveryPoolAndBuildsTheWholeStrip) {
    TestApp t;
    strip::Strip built;
    t.Load([&](Scene& scene) {
        built = strip::Build(scene, [](TilesGenerator& g) {
            g._featureDatas.push_back(strip::SureFeature("ROCK"));
            g._featureDatas.push_back(strip::SureFeature("CRATE", false));
        });
    });
    const ObjectPooling& pool = *built.pool;
    const TilesGenerator& generator = *built.generator;
    const auto& records = pool.PooledDatas();
    // Terms follow the fill order: 240 tiles, 60 rocks, 190 grass, 60 leaves and 120 spires, 670
    // in all. CRATE adds nothing because it is set up as not pooled.
    ASSERT_EQ(records.size(), 60u * 4 + 60 + (3 * 60 + 10) + 60 + 2 * 60);
    // Filled in this order, each key in one run.
    EXPECT_EQ(records[0].Key, "TILE");
    EXPECT_EQ(records[240].Key, "ROCK");
    EXPECT_EQ(records[300].Key, "GRASS");
    // 240 tiles + 60 rocks + 190 grass put the first leaves record at 490.
    EXPECT_EQ(records[490].Key, "LEAVES");
    EXPECT_EQ(records[550].Key, "SPIRE");

    EXPECT_EQ(generator.GetTilesRows().size(), 60u);
    EXPECT_EQ(generator.GetZ(), 60);
    size_t tiles = 0;
    for (const auto& row : generator.GetTilesRows()) tiles += row->Tiles.size();
    EXPECT_EQ(BorrowedCount(pool, "TILE"), tiles);
}

class StreamingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding comes before Load because the build runs inside it.
        Random::Seed(5);
        t.Load([this](Scene& scene) {
            built = strip::Build(scene, [](TilesGenerator& g) {
                // Equal limits fix the width, and the full spire chance lets the removal test
                // dereference both spires.
                g._minWidth = g._maxWidth = 12;
                g._amountZ = 10;
                g._spireChance = 1.0f;
                g._objectsIntensity = 1.0f;
                g._featureDatas.push_back(strip::SureFeature("ROCK"));
                g._featureDatas.push_back(strip::SureFeature("CRATE", false));
                g._featureDatas.push_back(strip::SureFeature("HOLE"));
            });
        });
    }

    // The app owns the scene; built only holds raw pointers into it.
    TestApp t;
    strip::Strip built;
};

TEST_F(StreamingTest, RemovingTheRearRowReturnsPooledObjectsAndDestroysTheOthers) {
    TilesGenerator& generator = *built.generator;
    const ObjectPooling& pool = *built.pool;
    // A copy, so the tile and spire references outlast the row's removal from the generator.
    const TilesRow rear = *generator.GetTilesRows().front();
    // Sorted before the removal, which clears both TileObject and the pooled flag on each tile.
    std::vector<Ref<GameObject>> pooled;
    std::vector<Ref<GameObject>> created;
    for (const auto& tile : rear.Tiles) {
        if (!tile->TileObject) continue;
        (tile->TileObjectIsPooled ? pooled : created).push_back(tile->TileObject);
    }
    ASSERT_FALSE(created.empty()) << "the row needs a crate";
    ASSERT_GT(pooled.size(), created.size()) << "and grass or a pooled feature";

    generator.RemoveRowRear();
    EXPECT_EQ(generator.GetTilesRows().size(), 9u);
    for (const auto& tile : rear.Tiles) {
        EXPECT_TRUE(tile->TilesRow.expired());
        EXPECT_FALSE(tile->TileObject);
        EXPECT_FALSE(tile->TileObjectIsPooled);
        EXPECT_FALSE(tile->TileObjectIsFeature);
        for (const auto& neighbour : tile->Neighbors) EXPECT_FALSE(neighbour);
        EXPECT_EQ(tile->transform().Position(), Math::Vector3Null);
        EXPECT_FALSE(RecordOf(pool, &tile->gameObject())->IsBorrowed);
    }
    for (const auto& object : pooled) {
        EXPECT_EQ(object->transform().Position(), Math::Vector3Null);
        EXPECT_FALSE(RecordOf(pool, object.Get())->IsBorrowed);
    }
    for (const auto* spire : {rear.leftSpire.Get(), rear.rightSpire.Get()}) {
        EXPECT_EQ(spire->transform().Position(), Math::Vector3Null);
        EXPECT_FALSE(RecordOf(pool, spire)->IsBorrowed);
    }
    // Created objects are checked only after a step, unlike the pooled ones, which must be back at
    // once.
    t.Step();
    for (const auto& object : created) EXPECT_FALSE(object);

    generator.AddRowFront();
    EXPECT_EQ(generator.GetTilesRows().size(), 10u);
    // Z counts rows ever built and doesn't drop on removal: 10 + 1 = 11, while the strip holds 10.
    EXPECT_EQ(generator.GetZ(), 11);
}

TEST_F(StreamingTest, StreamingCreatesNoPooledOrTileObjects) {
    TilesGenerator& generator = *built.generator;
    // Crates and event tiles are made per placement; without them nothing may be created.
    generator._featureDatas.erase(generator._featureDatas.begin() + 1);
    generator._tileEventPrefab = nullptr;
    // Ten rounds replace all ten initial rows, which were built with crates and event tiles still
    // allowed.
    for (int i = 0; i < 10; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    // Stepping before the baseline count keeps objects still awaiting destruction out of it.
    t.Step();
    const size_t objects = t.scene().ObjectCount();
    const size_t records = built.pool->PooledDatas().size();

    for (int i = 0; i < 2000; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    t.Step();
    EXPECT_EQ(t.scene().ObjectCount(), objects);
    EXPECT_EQ(built.pool->PooledDatas().size(), records);
    for (const PoolData& record : built.pool->PooledDatas()) EXPECT_TRUE(record.GameObject);
    EXPECT_EQ(generator.GetTilesRows().size(), 10u);
    // 10 initial rows + 10 warm-up rounds + 2000 measured ones.
    EXPECT_EQ(generator.GetZ(), 2020);
}

TEST_F(StreamingTest, EnablingAgainRepeatsTheWholeInitialBuild) {
    TilesGenerator& generator = *built.generator;
    const size_t records = built.pool->PooledDatas().size();
    const int firstSeed = generator.GetSeed();
    generator.SetEnabled(false);
    generator.SetEnabled(true);
    // Enabling fills the pool afresh on top of the old records, and likewise appends ten rows to
    // the ten kept.
    EXPECT_EQ(built.pool->PooledDatas().size(), 2 * records);
    EXPECT_EQ(generator.GetTilesRows().size(), 20u);
    EXPECT_EQ(generator.GetZ(), 20);
    EXPECT_NE(generator.GetSeed(), firstSeed);
    // The second build goes on from the first: its first row is linked to the last old one.
    const TilesRow& lastOld = *generator.GetTilesRows()[9];
    const TilesRow& firstNew = *generator.GetTilesRows()[10];
    EXPECT_EQ(firstNew.Tiles.front()->transform().Position().z, 15.0f);
    int backLinks = 0;
    int forwardLinks = 0;
    for (const auto& tile : firstNew.Tiles) backLinks += tile->Neighbors[Tile::kBackward] ? 1 : 0;
    for (const auto& tile : lastOld.Tiles) forwardLinks += tile->Neighbors[Tile::kForward] ? 1 : 0;
    // Without this, two rows with no links at all would pass the equality below.
    EXPECT_GT(backLinks, 0);
    EXPECT_EQ(backLinks, forwardLinks);
}

TEST(RowStreaming, AStripWithoutAPoolOrTileTemplateSaysSoAndBuildsNothing) {
    TestApp t;
    // Announced before Load, since the message is raised while the scene loads.
    t.ExpectDiagnostic("TilesGenerator::GenerateTilesRows on Tiles: no tile template is set");
    strip::Strip built;
    t.Load([&](Scene& scene) {
        built = strip::Build(scene, [](TilesGenerator& g) { g._tilePrefab = nullptr; });
    });
    EXPECT_TRUE(built.generator->GetTilesRows().empty());
    // An empty pool shows that the missing template is noticed before any filling starts.
    EXPECT_TRUE(built.pool->PooledDatas().empty());

    TestApp u;
    u.ExpectDiagnostic("TilesGenerator::GenerateTilesRows on Tiles: no object pool is set");
    u.Load([&](Scene& scene) {
        built = strip::Build(scene, [](TilesGenerator& g) { g._objectPooling = nullptr; });
    });
    // Both calls must cope with a missing pool: the added row exists but has no tiles, as there is
    // nowhere to borrow them from.
    built.generator->RemoveRowRear();
    built.generator->AddRowFront();
    EXPECT_TRUE(built.generator->GetTilesRows().back()->Tiles.empty());
}

}  // namespace
