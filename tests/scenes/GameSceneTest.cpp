#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TuningReader.h"
#include "scenes/game/WorldRig.h"
#include "scenes/templates/TemplateRegistry.h"
#include "support/TestApp.h"
#include "world/Tile.h"
#include "world/TilesGenerator.h"

namespace {

// The ground probe of the player and the enemies: from 10 above straight down for 20.
std::optional<RaycastHit> Probe(Scene& scene, const Vec3& cell) {
    return scene.physics().Raycast(cell + Vec3{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f);
}

std::map<std::string, int> CopiesByKey(const ObjectPooling& pool) {
    std::map<std::string, int> copies;
    for (const PoolData& record : pool.PooledDatas()) ++copies[record.Key];
    return copies;
}

// The strip is wide enough for traps: rows of 6 or 8 tiles carry at most one or two features.
// Traps and enemies turn up from their first rows on, traps made with their rows rather than pooled.
TEST(GameScene, SceneOneNamedGameHoldsTheWholeStripItsPoolTrapsAndEnemies) {
    TestApp t;
    SceneRegistry::RegisterAll(t.app());
    ASSERT_EQ(t.app().SceneIndexByName("Game"), 1);
    ASSERT_TRUE(t.app().LoadScene(1));
    Scene& scene = t.scene();
    const TilesGenerator* generator = scene.FindObjectOfType<TilesGenerator>();
    ASSERT_NE(generator, nullptr);

    EXPECT_EQ(generator->GetTilesRows().size(), 1000u);
    std::map<std::string, int> features;
    std::map<std::string, int> firstRow;
    std::map<std::string, int> count;
    int z = 0;
    for (const auto& row : generator->GetTilesRows()) {
        const int width = static_cast<int>(row->Tiles.size());
        EXPECT_TRUE(width == 6 || width == 8 || width == 10) << width;
        // A row keeps two tiles on either side free of features.
        EXPECT_LE(row->NumOfFeatures, width / 2 - 2);
        for (const auto& tile : row->Tiles) {
            if (tile->TileObject && tile->TileObjectIsFeature) ++features[tile->TileObject->name];
            for (const GameObject* standing : {tile->TileObject.Get(), tile->TileEnemy.Get()}) {
                if (!standing) continue;
                firstRow.emplace(standing->name, z);
                ++count[standing->name];
            }
        }
        ++z;
    }
    // Traps and enemies turn up from their first rows on.
    const std::map<std::string, int> from{{"SpikeTrap", 30}, {"ArrowTower", 80}, {"FlameThrower", 150},
                                          {"Beetle", 12},    {"Spitter", 45},    {"Brute", 120}};
    for (const auto& [name, minimum] : from) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(firstRow.contains(name));
        EXPECT_GE(firstRow[name], minimum);
        EXPECT_GT(count[name], 20);
    }
    for (const char* kind : {"Hole", "BerryBush", "Ketupat", "CoinHolder", "RestPoint"})
        EXPECT_GT(features[kind], 0) << kind;
    // One rest point every 45 rows at most.
    EXPECT_LE(features["RestPoint"], 1000 / TuningReader::Shipped()->world.restInterval);
    // Pickups and rest points remove themselves once used, so they are not pooled.
    const std::map<std::string, int> expected{
        {"TILE", 10000}, {"HOLE", 1000}, {"GRASS", 3010}, {"LEAVES", 1000}, {"SPIRE", 2000}};
    EXPECT_EQ(CopiesByKey(*generator->_objectPooling), expected);
}

class GameStripTest : public ::testing::Test {
protected:
    // The game's strip, widened so that holes have room, and short enough to stream quickly.
    void SetUp() override {
        Random::Seed(8);
        t.Load([this](Scene& scene) {
            generator = &WorldRig::Build(scene, TemplateRegistry::Game(TuningReader::Shipped()));
            generator->_amountZ = 120;
            generator->_minWidth = 8;
            generator->_maxWidth = 12;
            TileFeatureData& hole = generator->_featureDatas.at(0);
            hole.MinimumZ = 0;
            hole.RequiresClearance = false;
            hole.SpawnChanceRange = {1.0f, 1.0f};
        });
        // Long enough for every punch to settle.
        t.StepSeconds(1.1);
    }

    TestApp t;
    TilesGenerator* generator = nullptr;
};

TEST_F(GameStripTest, TheProbeFindsEachTilesTopThroughDecorationAndNothingOverAHole) {
    int holes = 0;
    int decorated = 0;
    for (const auto& row : generator->GetTilesRows()) {
        for (const auto& tile : row->Tiles) {
            const Vec3 cell = tile->transform().Position();
            const std::optional<RaycastHit> hit = Probe(t.scene(), cell);
            if (tile->TileObject && tile->TileObject->name == "Hole") {
                EXPECT_FALSE(hit) << "hole at " << cell.x << ", " << cell.z;
                ++holes;
                continue;
            }
            // A bush to harvest stands in the way: the probe meets it, and a move strikes it.
            if (tile->TileObject && tile->TileObject->name == "BerryBush") {
                ASSERT_TRUE(hit);
                EXPECT_EQ(hit->tag(), "Bush");
                continue;
            }
            decorated += tile->TileObject ? 1 : 0;
            ASSERT_TRUE(hit) << cell.x << ", " << cell.z;
            EXPECT_EQ(hit->tag(), "Ground");
            EXPECT_FLOAT_EQ(hit->transform().Position().x, cell.x);
            EXPECT_FLOAT_EQ(hit->transform().Position().z, cell.z);
            EXPECT_NEAR(hit->point.y, cell.y, 1e-4f);
        }
    }
    EXPECT_GT(holes, 0);
    EXPECT_GT(decorated, 0);
}

size_t ObjectsIn(const Transform& root) {
    size_t count = 1;
    for (const Transform* child : root.Children()) count += ObjectsIn(*child);
    return count;
}

// Pickups and rest points are made where they are placed and go with their row.
size_t UnpooledFeatureObjects(const TilesGenerator& generator) {
    size_t count = 0;
    for (const auto& row : generator.GetTilesRows()) {
        for (const auto& tile : row->Tiles) {
            if (tile->TileObject && !tile->TileObjectIsPooled)
                count += ObjectsIn(tile->TileObject->transform());
        }
    }
    return count;
}

TEST(GameScene, StreamingKeepsTheNumberOfTileAndPooledObjects) {
    TestApp t;
    TilesGenerator* generator = nullptr;
    t.Load([&](Scene& scene) {
        generator = &WorldRig::Build(scene, TemplateRegistry::Game(TuningReader::Shipped()));
        generator->_amountZ = 120;
    });
    const auto liveTiles = [&] { return t.scene().FindObjectsOfType<Tile>().size(); };
    const size_t tiles = liveTiles();
    const size_t objects = t.scene().ObjectCount() - UnpooledFeatureObjects(*generator);
    const auto copies = CopiesByKey(*generator->_objectPooling);
    // Eight rows a frame: rows go while their tiles still bounce.
    for (int frame = 0; frame < 250; ++frame) {
        for (int i = 0; i < 8; ++i) {
            generator->RemoveRowRear();
            generator->AddRowFront();
        }
        t.Step();
    }
    EXPECT_EQ(liveTiles(), tiles);
    EXPECT_EQ(t.scene().ObjectCount() - UnpooledFeatureObjects(*generator), objects);
    EXPECT_EQ(CopiesByKey(*generator->_objectPooling), copies);
    EXPECT_EQ(generator->GetZ(), 2120);
    t.StepSeconds(1.1);
    for (const PoolData& record : generator->_objectPooling->PooledDatas()) {
        if (record.IsBorrowed) continue;
        EXPECT_EQ(record.GameObject->transform().Position(), Vec3(-10000.0f));
    }
}

}  // namespace
