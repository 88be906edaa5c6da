/*
 * Checks what a generator places on the rows of its strip: features, enemies, holes and event
 * tiles. Most tests build a strip with settings that make a kind certain or impossible, then count
 * by row what was placed, so that chance plays little part in the result. The danger curve,
 * minimum rows, intervals, the cap per row and the clearance rule are each taken on their own.
 * Later tests stream the strip by pairing RemoveRowRear with AddRowFront, which shows what becomes
 * of tiles and pooled objects when they are used again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/Random.h"
#include "support/TestApp.h"
#include "world/StripFixture.h"

namespace {

using strip::CountFeatures;
using strip::CountHolding;
using strip::RowAt;
using strip::SureFeature;
using strip::X;

// Builds a strip of rows of the given width with the settings the test adds.
class PlacementTest : public ::testing::Test {
protected:
    // The width is the full number of tiles across, and equal limits make it the same for every
    // row. The configure callback runs last, so a test can override what is set here. The returned
    // generator lives in the scene of t.
    TilesGenerator& BuildStrip(int width, int rows, const std::function<void(TilesGenerator&)>& configure) {
        Random::Seed(1234);
        t.Load([&](Scene& scene) {
            built = strip::Build(scene, [&](TilesGenerator& g) {
                g._minWidth = g._maxWidth = width;
                g._amountZ = rows;
                configure(g);
            });
        });
        return *built.generator;
    }

    // Rows of the strip counted from 0, as built.
    std::vector<const TilesRow*> Rows() const {
        // Plain pointers into the generator's rows, so they must not be used after a row has been
        // removed from the strip.
        std::vector<const TilesRow*> rows;
        for (const auto& row : built.generator->GetTilesRows()) rows.push_back(row.get());
        return rows;
    }

    // How many live objects of this name stand on each row, keyed by row index.
    std::map<int, int> PerRow(const std::string& name) {
        std::map<int, int> counts;
        for (const GameObject* object : strip::ObjectsNamed(t.scene(), name)) {
            // Row 0 stands at world z 5, so an object at z 55 belongs to row 50. Rows without such
            // an object get no key at all.
            ++counts[static_cast<int>(object->transform().Position().z) - 5];
        }
        return counts;
    }

    TestApp t;
    strip::Strip built;
};

// Makes the danger level equal to the progress, so the expected values can be worked out by hand.
Curve Identity() {
    return Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}
// 0 up to progress 0.49, 1 from 0.5 on.
Curve Step() {
    // Between 0.49 and 0.5 the curve climbs steeply, so the rows that fall there have a chance
    // between none and certain and are left out of the checks.
    return Curve::Linear(0.49f, 0.0f, 0.5f, 1.0f);
}

TEST_F(PlacementTest, TheDangerCurveIsReadAtTheProgressOfTheRow) {
    TilesGenerator& generator =
        BuildStrip(2, 1, [](TilesGenerator& g) { g._dangersPerDistance = Identity(); });
    struct Case {
        int z;
        int minimumZ;
        float feature;
    };
    // A feature's progress runs from its minimum row to row 500: row 300 with minimum 100 gives
    // (300 - 100) / 400 = 0.5. It is held at 0 before the minimum and at 1 after row 500. With a
    // minimum of 500 or more no span is left, and the level is 0.
    const Case cases[] = {{100, 100, 0.0f}, {300, 100, 0.5f}, {500, 100, 1.0f}, {900, 100, 1.0f},
                          {50, 100, 0.0f},  {800, 500, 0.0f}, {900, 600, 0.0f}, {250, 0, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(generator.FeatureDangerLevel(c.z, c.minimumZ), c.feature) << c.z;
    // Enemies have no minimum in their progress: it is z / 500, held at 1 from row 500 on, so row
    // 250 gives 0.5.
    EXPECT_FLOAT_EQ(generator.EnemyDangerLevel(250), 0.5f);
    EXPECT_FLOAT_EQ(generator.EnemyDangerLevel(0), 0.0f);
    EXPECT_FLOAT_EQ(generator.EnemyDangerLevel(1200), 1.0f);

    // A curve may leave the range 0 to 1, but the level may not: 1.4 is read as 1 and -0.2 as 0.
    generator._dangersPerDistance = Curve::Constant(1.4f);
    EXPECT_EQ(generator.FeatureDangerLevel(300, 100), 1.0f);
    EXPECT_EQ(generator.EnemyDangerLevel(300), 1.0f);
    generator._dangersPerDistance = Curve::Constant(-0.2f);
    EXPECT_EQ(generator.FeatureDangerLevel(300, 100), 0.0f);
    EXPECT_EQ(generator.EnemyDangerLevel(300), 0.0f);
}

TEST_F(PlacementTest, ADangerousKindFollowsTheCurveFromItsMinimumRow) {
    // A width of 6 leaves room for one feature a row, so a certain kind shows up exactly once.
    BuildStrip(6, 400, [](TilesGenerator& g) {
        g._dangersPerDistance = Step();
        TileFeatureData spikes = SureFeature("SPIKES");
        spikes.IsDangerous = true;
        // The danger level picks the chance from this range: level 0 means never, level 1 means on
        // each row.
        spikes.SpawnChanceRange = {0.0f, 1.0f};
        spikes.MinimumZ = 100;
        g._featureDatas.push_back(spikes);
    });
    const auto rows = Rows();
    // Progress (z - 100) / 400 passes 0.49 only after row 295.
    for (int z = 0; z < 296; ++z) EXPECT_EQ(CountHolding(*rows[z], "SPIKES"), 0) << z;
    // At row 300 the progress is (300 - 100) / 400 = 0.5, where the curve reaches 1. Rows 296 to
    // 299 lie on the slope and are not checked.
    for (int z = 300; z < 400; ++z) EXPECT_EQ(CountHolding(*rows[z], "SPIKES"), 1) << z;
}

TEST_F(PlacementTest, AnEnemyKindReadsTheCurveByRowAloneWhateverItsMinimum) {
    BuildStrip(2, 400, [](TilesGenerator& g) {
        g._dangersPerDistance = Step();
        TileEnemyData wolf;
        wolf.Key = "wolf";
        wolf.Prefab = strip::Marker("Wolf");
        // Set so that a progress counted from the minimum would give another result: certainty
        // would then begin at row 300 instead of row 250.
        wolf.MinimumZ = 100;
        wolf.SpawnChanceRange = {0.0f, 1.0f};
        g._enemyDatas.push_back(wolf);
    });
    const auto wolves = PerRow("Wolf");
    // Progress z / 500 passes 0.49 only after row 245.
    EXPECT_TRUE(wolves.empty() || wolves.begin()->first >= 245);
    // A row without a wolf has no key, and at() would throw for it, hence the count first.
    for (int z = 250; z < 400; ++z) EXPECT_EQ(wolves.count(z) ? wolves.at(z) : 0, 1) << z;
}

TEST_F(PlacementTest, AKindWaitsForItsMinimumRow) {
    BuildStrip(6, 60, [](TilesGenerator& g) {
        TileFeatureData rock = SureFeature("ROCK");
        rock.MinimumZ = 30;
        g._objectsIntensity = 1.0f;
        g._featureDatas.push_back(rock);
    });
    const auto rows = Rows();
    // The minimum row itself is included: row 29 has no rock and row 30 has one.
    for (int z = 0; z < 60; ++z) EXPECT_EQ(CountHolding(*rows[z], "ROCK"), z < 30 ? 0 : 1) << z;
}

TEST_F(PlacementTest, APlainKindsChanceScalesWithTheObjectsIntensity) {
    for (float intensity : {0.0f, 1.0f}) {
        // Each round gets an app of its own, so the second strip is not built into the scene of
        // the first.
        TestApp app;
        strip::Strip strip;
        app.Load([&](Scene& scene) {
            strip = strip::Build(scene, [&](TilesGenerator& g) {
                g._minWidth = g._maxWidth = 6;
                g._objectsIntensity = intensity;
                g._featureDatas.push_back(SureFeature("ROCK"));
            });
        });
        int placed = 0;
        for (const auto& row : strip.generator->GetTilesRows()) placed += CountHolding(*row, "ROCK");
        // At full intensity the one feature that a width of 6 allows stands on each of the 60
        // rows; at zero intensity a kind that is otherwise certain never appears.
        EXPECT_EQ(placed, intensity > 0.0f ? 60 : 0) << intensity;
    }
}

TEST_F(PlacementTest, AnIntervalKindIsOfferedOnWholeMultiplesOfItsIntervalOnly) {
    struct Case {
        int interval;
        std::vector<int> rows;
    };
    // Row 0 is a multiple of any interval, yet nothing is offered there. An interval of 0 places
    // nothing. The empty list for interval 1 is not compared; that case has its own checks below.
    const Case cases[] = {{10, {10, 20, 30, 40, 50}}, {7, {7, 14, 21, 28, 35, 42, 49, 56}}, {0, {}}, {1, {}}};
    for (const Case& c : cases) {
        TestApp app;
        strip::Strip strip;
        app.Load([&](Scene& scene) {
            strip = strip::Build(scene, [&](TilesGenerator& g) {
                g._minWidth = g._maxWidth = 6;
                TileFeatureData chest = SureFeature("CHEST");
                chest.SpawnsByInterval = true;
                chest.SpawnInterval = c.interval;
                // With no chance at all, a chest that appears can only come from the interval.
                chest.SpawnChance = 0.0f;
                g._featureDatas.push_back(chest);
            });
        });
        std::vector<int> placed;
        for (int z = 0; z < 60; ++z) {
            if (CountHolding(RowAt(*strip.generator, z), "CHEST") > 0) placed.push_back(z);
        }
        if (c.interval == 1) {
            // Every row but the very first.
            EXPECT_EQ(placed.size(), 59u);
            EXPECT_EQ(placed.front(), 1);
        } else {
            EXPECT_EQ(placed, c.rows) << c.interval;
        }
    }
}

TEST_F(PlacementTest, ARowCarriesAtMostItsHalfWidthLessTwoFeatures) {
    // The cap is half the width less two: 12 / 2 - 2 = 4 and 4 / 2 - 2 = 0. Six certain kinds are
    // more than the largest cap, so it is the cap that limits the row.
    const std::pair<int, int> widthAndCap[] = {{4, 0}, {6, 1}, {10, 3}, {12, 4}};
    for (const auto& [width, cap] : widthAndCap) {
        TestApp app;
        strip::Strip strip;
        app.Load([&](Scene& scene) {
            strip = strip::Build(scene, [&](TilesGenerator& g) {
                g._minWidth = g._maxWidth = width;
                g._objectsIntensity = 1.0f;
                for (const char* key : {"A", "B", "C", "D", "E", "F"})
                    g._featureDatas.push_back(SureFeature(key));
            });
        });
        int most = 0;
        for (const auto& row : strip.generator->GetTilesRows()) {
            // The row's own counter must agree with the features actually found on its tiles.
            EXPECT_EQ(row->NumOfFeatures, CountFeatures(*row));
            EXPECT_LE(row->NumOfFeatures, cap) << width;
            most = std::max(most, row->NumOfFeatures);
        }
        // Shows that the cap is reached somewhere. The upper bound alone would also hold for a
        // strip without features.
        EXPECT_EQ(most, cap) << width;
    }
}

TEST_F(PlacementTest, ClearanceLooksForFeaturesWithinOneTileInTheRowBehind) {
    // Without amplitudes the rows do not bend, so twelve tiles run from x -6 to 5 and index 6 lies
    // at x 0.
    TilesGenerator& generator =
        BuildStrip(12, 2, [](TilesGenerator& g) { g._amplitude = g._amplitude2 = 0; });
    const TilesRow& behind = *generator.GetTilesRows().front();
    ASSERT_EQ(X(behind.Tiles.front()), -6.0f);
    // Decoration in the row behind does not count; only features do.
    for (const auto& tile : behind.Tiles)
        EXPECT_TRUE(generator.CheckIfFarFromFeatures(tile->transform().Position()));

    Tile& feature = *behind.Tiles[6];
    ASSERT_EQ(X(behind.Tiles[6]), 0.0f);
    GameObject& trap = t.scene().CreateObject("Trap");
    // A tile counts as taken by a feature only through the object and the flag together, so the
    // test sets both by hand.
    feature.TileObject = &trap;
    feature.TileObjectIsFeature = true;
    // A feature at x 0 blocks x -1, 0 and 1, bounds included; two tiles away is clear.
    const std::pair<float, bool> cases[] = {
        {-2.0f, true}, {-1.0f, false}, {0.0f, false}, {1.0f, false}, {2.0f, true}};
    for (const auto& [x, clear] : cases)
        EXPECT_EQ(generator.CheckIfFarFromFeatures({x, 0.0f, 6.0f}), clear) << x;

    // Nothing here resets the flag, so the tile is clear again only because its object no longer
    // exists.
    t.scene().Destroy(trap);
    t.Step();
    EXPECT_TRUE(generator.CheckIfFarFromFeatures({0.0f, 0.0f, 6.0f}));
}

TEST_F(PlacementTest, ClearanceIsNeverGrantedWithFewerThanTwoRows) {
    TilesGenerator& generator = BuildStrip(12, 1, [](TilesGenerator& g) {
        TileFeatureData rock = SureFeature("ROCK");
        rock.RequiresClearance = true;
        g._objectsIntensity = 1.0f;
        g._featureDatas.push_back(rock);
    });
    // With a single row there is no row behind to look at, and the answer is no. A kind that needs
    // clearance therefore stays off the first row, however certain it is.
    EXPECT_FALSE(generator.CheckIfFarFromFeatures({0.0f, 0.0f, 5.0f}));
    EXPECT_EQ(CountHolding(*generator.GetTilesRows().front(), "ROCK"), 0);
}

TEST_F(PlacementTest, FeaturesThatNeedClearanceNeverStandInFrontOfAnother) {
    BuildStrip(12, 200, [](TilesGenerator& g) {
        for (const char* key : {"A", "B", "C", "D"}) {
            TileFeatureData feature = SureFeature(key);
            feature.RequiresClearance = true;
            g._featureDatas.push_back(feature);
        }
        g._objectsIntensity = 1.0f;
    });
    const auto rows = Rows();
    // Counts features exactly two tiles apart in neighbouring rows. At least one such pair must
    // turn up, or the rule might be stricter than one tile without this test noticing.
    int besideAtTwo = 0;
    for (size_t z = 1; z < rows.size(); ++z) {
        for (const auto& tile : rows[z]->Tiles) {
            if (!tile->TileObjectIsFeature) continue;
            for (const auto& back : rows[z - 1]->Tiles) {
                if (!back->TileObjectIsFeature) continue;
                const float apart = std::fabs(X(back) - X(tile));
                EXPECT_GT(apart, 1.0f) << "row " << z;
                besideAtTwo += apart == 2.0f ? 1 : 0;
            }
        }
    }
    EXPECT_GT(besideAtTwo, 0);
    // Row 0 is laid while the strip has fewer than two rows, so clearance is refused there.
    EXPECT_EQ(CountFeatures(*rows[0]), 0);
}

TEST_F(PlacementTest, AHoleHidesItsTileAndAReusedTileComesBackWhole) {
    TilesGenerator& generator = BuildStrip(6, 20, [](TilesGenerator& g) {
        g._featureDatas.push_back(SureFeature("HOLE"));
        // Differs from the key above only in letter case, and a tile that holds it must keep its
        // surface.
        g._featureDatas.push_back(SureFeature("hole"));
        g._objectsIntensity = 1.0f;
    });
    // Compares each tile's surface with what the tile holds and returns the number of holes, so
    // that the caller can make sure there were some to compare.
    const auto surfacesMatchHoles = [&] {
        int holes = 0;
        for (const auto& row : generator.GetTilesRows()) {
            for (const auto& tile : row->Tiles) {
                const bool hole = strip::Holds(*tile, "HOLE");
                EXPECT_EQ(tile->Renderer->activeSelf(), !hole);
                holes += hole ? 1 : 0;
            }
        }
        return holes;
    };
    EXPECT_GT(surfacesMatchHoles(), 0);
    // Sixty turns replace the 20 rows three times over, so tiles that once lay under a hole are
    // used again under other things.
    for (int i = 0; i < 60; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    EXPECT_GT(surfacesMatchHoles(), 0);
}

TEST_F(PlacementTest, AnEventTileStandsOnAFreeTileOfEveryFiftiethRow) {
    BuildStrip(2, 160, [](TilesGenerator&) {});
    const auto events = PerRow("Event");
    // Row 0 is a multiple of fifty as well but gets no event tile.
    EXPECT_EQ(events, (std::map<int, int>{{50, 1}, {100, 1}, {150, 1}}));
    for (const GameObject* event : strip::ObjectsNamed(t.scene(), "Event")) {
        const TilesRow& row = RowAt(*built.generator, static_cast<int>(event->transform().Position().z) - 5);
        const bool onATile = std::any_of(row.Tiles.begin(), row.Tiles.end(), [&](const Ref<Tile>& tile) {
            // The event stands where a tile stands, but that tile does not record it as its
            // object.
            return tile->transform().Position() == event->transform().Position() && tile->TileObject != event;
        });
        EXPECT_TRUE(onATile);
    }
}

TEST_F(PlacementTest, AnEventTileGoesWithItsRow) {
    TilesGenerator& generator = BuildStrip(2, 60, [](TilesGenerator&) {});
    ASSERT_EQ(PerRow("Event"), (std::map<int, int>{{50, 1}}));
    // Takes away rows 0 to 50 and adds rows 60 to 110, so the event of row 50 leaves and that of
    // row 100 arrives.
    for (int i = 0; i < 51; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    // Lets the destruction of the removed objects finish before the live ones are counted.
    t.Step();
    EXPECT_EQ(PerRow("Event"), (std::map<int, int>{{100, 1}}))
        << "row 50 has gone, and its event tile with it";
}

// One enemy per cell: the booking table keys one actor per cell, so a second kind that picks a
// cell an enemy already took is left off the row. Enemies do not hold their tile otherwise.
TEST_F(PlacementTest, ASecondEnemyKindIsNotPlacedOnACellAnEnemyTook) {
    BuildStrip(2, 60, [](TilesGenerator& g) {
        for (const char* name : {"Wolf", "Boar"}) {
            TileEnemyData enemy;
            enemy.Prefab = strip::Marker(name);
            // Both ends are 1, so the danger level makes no difference and each kind is tried on
            // each row.
            enemy.SpawnChanceRange = {1.0f, 1.0f};
            g._enemyDatas.push_back(enemy);
        }
    });
    const auto wolves = strip::ObjectsNamed(t.scene(), "Wolf");
    const auto boars = strip::ObjectsNamed(t.scene(), "Boar");
    EXPECT_EQ(wolves.size(), 60u);
    // On rows of two tiles, an even pick hits the wolf's cell about half the time, which leaves
    // some 30 boars out of 60. The bounds are wide enough not to depend on the exact draws.
    EXPECT_GT(boars.size(), 10u);
    EXPECT_LT(boars.size(), 50u);
    for (const GameObject* boar : boars) {
        for (const GameObject* wolf : wolves)
            EXPECT_NE(boar->transform().Position(), wolf->transform().Position());
    }
    for (const auto& row : built.generator->GetTilesRows()) {
        for (const auto& tile : row->Tiles) {
            EXPECT_TRUE(!tile->TileObject || tile->TileObject->name == "Grass" ||
                        tile->TileObject->name == "Leaves");
        }
    }
}

TEST_F(PlacementTest, APooledFeatureThatSwitchedItselfOffIsSwitchedOnWhenPlacedAgain) {
    TilesGenerator& generator = BuildStrip(6, 5, [](TilesGenerator& g) {
        g._featureDatas.push_back(SureFeature("BUSH"));
        g._objectsIntensity = 1.0f;
    });
    // Switches off all bushes in the pool, lent and idle alike, so whichever copy is placed next
    // starts out inactive.
    for (const PoolData& record : built.pool->PooledDatas()) {
        if (record.Key == "BUSH") record.GameObject->SetActive(false);
    }
    // Five turns replace the whole strip of five rows, so each bush counted below was placed after
    // the switch-off.
    for (int i = 0; i < 5; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    int bushes = 0;
    for (const auto& row : generator.GetTilesRows()) {
        for (const auto& tile : row->Tiles) {
            if (!strip::Holds(*tile, "BUSH")) continue;
            EXPECT_TRUE(tile->TileObject->activeSelf());
            ++bushes;
        }
    }
    EXPECT_EQ(bushes, 5);
}

TEST_F(PlacementTest, APooledKindWithNoCopiesLeftIsLeftOffTheRow) {
    TilesGenerator& generator = BuildStrip(6, 5, [](TilesGenerator& g) {
        g._featureDatas.push_back(SureFeature("COIN"));
        g._objectsIntensity = 1.0f;
    });
    // Leaves the pool with records for coins but no living copy, so borrowing one gives nothing.
    for (const PoolData& record : built.pool->PooledDatas()) {
        if (record.Key == "COIN") t.scene().Destroy(record.GameObject.Get());
    }
    t.Step();
    for (int i = 0; i < 5; ++i) {
        generator.RemoveRowRear();
        generator.AddRowFront();
    }
    for (const auto& row : generator.GetTilesRows()) {
        // A coin that could not be had must not be counted as placed, and the row's two pieces of
        // grass must still be there.
        EXPECT_EQ(row->NumOfFeatures, 0);
        EXPECT_EQ(CountHolding(*row, "Grass"), 2);
    }
}

}  // namespace
