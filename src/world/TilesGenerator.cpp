/*
 * Builds a strip of tile rows from Perlin noise and random draws, and takes rows down again from
 * the rear. Switching the component on draws a seed, fills the pools and builds the first rows. A
 * new row goes onto _tilesRows before its tiles exist, so the checks made while dressing it can
 * read the last entry as the new row and the one before it as the row behind. _z is the index of
 * the row under construction and moves on only when that row is finished. Removal undoes the links
 * and gives pooled objects back, so the next borrower gets a tile without traces of its old row.
 */
#include "world/TilesGenerator.h"

#include <array>
#include <cmath>

#include "core/Random.h"
#include "platform/math/Noise.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/system/Diagnostics.h"
#include "platform/tween/TweenManager.h"
#include "world/Math.h"
#include "world/Tile.h"

namespace {

const std::string kTileKey = "TILE";
const std::string kGrassKey = "GRASS";
const std::string kLeavesKey = "LEAVES";
const std::string kSpireKey = "SPIRE";

// Rows over which the danger curve is read from 0 to 1.
constexpr int kDangerRows = 500;
// Event tiles fall on rows 50, 100, 150 and so on; row 0 is left out by its own test.
constexpr int kEventRowSpacing = 50;

// A not-a-number reads as 0.
float Clamp01(float value) {
    // Both comparisons are false for a not-a-number, which is how it ends up at 0; 1.3 gives 1 and
    // -0.2 gives 0.
    if (value > 1.0f) return 1.0f;
    return value > 0.0f ? value : 0.0f;
}

// Linear between x and y: the range 0.2 to 1.0 at level 0.5 gives 0.6. Callers pass a level
// already clamped to [0, 1], so the result stays inside the range.
float ChanceAt(const Vec2& range, float dangerLevel) {
    return range.x + (range.y - range.x) * dangerLevel;
}

// A quarter turn about the vertical axis, k times; k is drawn from 0, 1 and 2.
Quat RandomQuarterTurn() {
    // Converted once, on the first call, and shared by later calls.
    static const std::array<Quat, 3> kTurns{Transform::EulerToQuat({0.0f, 0.0f, 0.0f}),
                                            Transform::EulerToQuat({0.0f, 90.0f, 0.0f}),
                                            Transform::EulerToQuat({0.0f, 180.0f, 0.0f})};
    return kTurns[static_cast<size_t>(Random::Range(0, 3))];
}

void Place(GameObject& object, const Vec3& position, const Quat& rotation) {
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
}

}  // namespace

void TilesGenerator::OnEnable() {
    GenerateTilesRows();
}

void TilesGenerator::GenerateTilesRows() {
    // Returning here leaves _tilesRows empty, a state RemoveRowRear accepts.
    if (!_objectPooling) {
        diagnostics().Report("no object pool is set, so no strip is built", gameObject().name);
        return;
    }
    if (!_tilePrefab) {
        diagnostics().Report("no tile template is set, so no strip is built", gameObject().name);
        return;
    }
    // The seed has to be drawn before the first row, because PerlinOffset adds it to the noise
    // input of both bends.
    seed = Random::Range(-999999, 999999);
    FillPools();
    for (int row = 0; row < _amountZ; ++row) {
        AddRowFront();
        if (_tilesRows.size() >= 2) LinkToPreviousRow();
    }
}

void TilesGenerator::FillPools() {
    ObjectPooling& pool = *_objectPooling;
    // A row has at most _maxWidth tiles, since its half width is at most _maxWidth / 2. With the
    // defaults this makes 1000 * 4 = 4000 tiles.
    pool.Init(_tilePrefab, _amountZ * _maxWidth, kTileKey);
    for (const TileFeatureData& featureData : _featureDatas) {
        // GenerateFeature places at most one object per entry on a row, so one copy per row is
        // enough. Kinds without pooling are instantiated in PlaceFeature instead.
        if (featureData.RequiresPooling) pool.Init(featureData.Prefab, _amountZ, featureData.Key);
    }
    // Grass is laid up to twice per row at an intensity of 1, leaves at most once and spires in
    // pairs; the pool sizes follow from that.
    pool.Init(_grassPrefab, 3 * _amountZ + 10, kGrassKey);
    pool.Init(_leavesPrefab, _amountZ, kLeavesKey);
    pool.Init(_spirePrefab, 2 * _amountZ, kSpireKey);
}

// Joins the two newest rows in both directions, column by column. A tile whose column is absent
// from the other row keeps an empty slot on that side.
void TilesGenerator::LinkToPreviousRow() {
    const TilesRow& newest = *_tilesRows[_tilesRows.size() - 1];
    const TilesRow& previous = *_tilesRows[_tilesRows.size() - 2];
    for (const Ref<Tile>& newRef : newest.Tiles) {
        Tile* next = newRef.Get();
        if (!next) continue;
        const float x = next->transform().Position().x;
        for (const Ref<Tile>& oldRef : previous.Tiles) {
            Tile* behind = oldRef.Get();
            // Exact comparison of floats works here because GenerateTilesOnRow places tiles at
            // whole-number x.
            if (!behind || behind->transform().Position().x != x) continue;
            next->Neighbors[Tile::kBackward] = behind;
            behind->Neighbors[Tile::kForward] = next;
            break;
        }
    }
}

void TilesGenerator::AddRowFront() {
    // The noise inputs are scaled by the row count: without rows there is no strip to extend.
    if (_amountZ <= 0) return;
    auto tilesRow = std::make_shared<TilesRow>();
    // Pushed before it is filled: CheckIfClear reads the last row, while CheckIfFarFromFeatures
    // and ReachableBend take the second to last as the row behind.
    _tilesRows.push_back(tilesRow);

    const int perlin2_N = PerlinOffset(_z, _frequencyPercent2, _amplitude2);
    // The upper bound is exclusive, hence the + 1. Widths 2 to 4 give a half width of 1 or 2, so a
    // row of 2 or 4 tiles.
    const int randWidthHalf = Random::Range(_minWidth / 2, _maxWidth / 2 + 1);
    const int perlin_N =
        ReachableBend(PerlinOffset(_z, _frequencyPercent, _amplitude), perlin2_N, randWidthHalf);
    GenerateTilesOnRow(tilesRow, randWidthHalf, perlin_N, perlin2_N, _z);

    // A row can stay empty when its half width is 0 or the pool hands out nothing. PickTile and
    // the spires need at least one tile, so such a row is left bare, yet it still counts in _z.
    if (!tilesRow->Tiles.empty()) {
        // Features get the first choice of tiles; enemies, event tiles, grass and leaves then
        // accept only a tile with no TileObject.
        for (const TileFeatureData& featureData : _featureDatas)
            GenerateFeature(*tilesRow, randWidthHalf, featureData);
        for (const TileEnemyData& enemyData : _enemyDatas) GenerateEnemy(*tilesRow, enemyData);
        GenerateTileEvent(*tilesRow);
        GenerateGrassOnRow(*tilesRow);
        GenerateLeavesOnRow(*tilesRow);
        GenerateSpireOnRow(*tilesRow);
        PunchRow(*tilesRow);
    }
    // Last, because the dressing methods read _z as the index of the row being built.
    ++_z;
}

int TilesGenerator::ReachableBend(int perlin_N, int perlin2_N, int randWidthHalf) const {
    if (_tilesRows.size() < 2 || randWidthHalf <= 0) return perlin_N;
    const TilesRow& previous = *_tilesRows[_tilesRows.size() - 2];
    // The front and back tiles stand for the row's lowest and highest column, which holds because
    // tiles are added in increasing x.
    if (previous.Tiles.empty() || !previous.Tiles.front() || !previous.Tiles.back()) return perlin_N;
    const int previousFirst = static_cast<int>(previous.Tiles.front()->transform().Position().x);
    const int previousLast = static_cast<int>(previous.Tiles.back()->transform().Position().x);
    // The same columns GenerateTilesOnRow will fill. If the row behind covers 4 to 5 and this one
    // would cover -1 to 0, the bend grows by 4 - 0 = 4 and the row lands on 3 to 4, sharing column
    // 4.
    const int first = perlin_N + perlin2_N - randWidthHalf;
    const int last = perlin_N + perlin2_N + randWidthHalf - 1;
    // A sharp bend can carry a narrow row clear of the one behind, leaving no tile to hop
    // forward onto; such a row is pulled back until it shares one column with that row.
    if (last < previousFirst) return perlin_N + (previousFirst - last);
    // The mirrored case: a row meant for 9 to 10 behind which lies 4 to 5 moves back by 9 - 5 = 4,
    // to 5 to 6.
    if (first > previousLast) return perlin_N - (first - previousLast);
    return perlin_N;
}

void TilesGenerator::RemoveRowRear() {
    if (_tilesRows.empty()) return;
    // A copy of the pointer, so the row outlives its removal from the deque until the function
    // returns.
    const std::shared_ptr<TilesRow> tilesRow = _tilesRows.front();
    for (TweenHandle& punch : tilesRow->punches) {
        if (punch.IsActive()) punch.Kill();
    }
    for (const Ref<Tile>& ref : tilesRow->Tiles) {
        if (Tile* tile = ref.Get()) ReleaseTile(*tile);
    }
    if (_objectPooling) {
        if (tilesRow->leftSpire) _objectPooling->Return(tilesRow->leftSpire.Get());
        if (tilesRow->rightSpire) _objectPooling->Return(tilesRow->rightSpire.Get());
    }
    // The event tile was instantiated rather than borrowed, so it is destroyed instead of
    // returned.
    if (GameObject* eventTile = tilesRow->eventTile.Get()) scene().Destroy(eventTile);
    _tilesRows.pop_front();
}

// Brings a tile back to its unused state and then parks it. GenerateTilesOnRow does not clear
// these fields, so whatever is left here would show up in the tile's next row.
void TilesGenerator::ReleaseTile(Tile& tile) {
    tile.TilesRow.reset();
    for (int slot = 0; slot < 4; ++slot) {
        // The partner forgets this tile too, so no link outlives the row into the tile's next use.
        if (Tile* partner = tile.Neighbors[slot].Get()) {
            // Opposite directions are two slots apart: forward 0 pairs with backward 2, right 1
            // with left 3, and 3 + 2 wraps round to 1.
            Ref<Tile>& backLink = partner->Neighbors[(slot + 2) % 4];
            if (backLink == &tile) backLink = nullptr;
        }
        tile.Neighbors[slot] = nullptr;
    }
    // The flag set at placement decides how the object leaves. A bare tile has the flag off and no
    // object, so neither branch does anything.
    if (tile.TileObjectIsPooled) {
        if (_objectPooling) _objectPooling->Return(tile.TileObject.Get());
    } else if (GameObject* object = tile.TileObject.Get()) {
        scene().Destroy(object);
    }
    // A leftover object would make CheckIfClear report the next cell as taken, and a leftover
    // enemy would keep GenerateEnemy off it. The enemy itself is only forgotten, not destroyed.
    tile.TileObject = nullptr;
    tile.TileObjectIsFeature = false;
    tile.TileObjectIsPooled = false;
    tile.TileEnemy = nullptr;
    if (_objectPooling) _objectPooling->Return(&tile.gameObject());
}

int TilesGenerator::PerlinOffset(int z, float frequencyPercent, int amplitude) const {
    const float amountZ = static_cast<float>(_amountZ);
    // The row count cancels out apart from rounding, so the input advances by frequencyPercent per
    // row: at 0.13, a hundred rows cover 13 units of noise. The division needs a non-zero
    // _amountZ, which AddRowFront ensures.
    const float u =
        (static_cast<float>(z) / amountZ) * (frequencyPercent * amountZ) + static_cast<float>(seed);
    return BendOffset(NormalizedNoise(Noise::Perlin(u, 0.0f)), amplitude);
}

float TilesGenerator::NormalizedNoise(float noise) {
    return Clamp01((noise - Math::PERLIN_MIN) / (Math::PERLIN_MAX - Math::PERLIN_MIN));
}

int TilesGenerator::BendOffset(float normalizedNoise, int amplitude) {
    const float scaled = normalizedNoise * static_cast<float>(amplitude);
    // Rounded in double precision, halves to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(static_cast<double>(scaled))) - amplitude / 2;
}

float TilesGenerator::TileHeight(int z, float heightNoise) {
    // The integer division lifts the strip by 0.5 every four rows, and the noise adds steps of
    // 0.5. Row 10 with noise 0.47 gives 1.0 - 2.5 + 2.0 = 0.5.
    return static_cast<float>(z / 4) * 0.5f - 2.5f + std::floor(heightNoise * 10.0f) * 0.5f;
}

void TilesGenerator::GenerateTilesOnRow(const std::shared_ptr<TilesRow>& tilesRow, int randWidthHalf,
                                        int perlin_N, int perlin2_N, int z) {
    if (randWidthHalf <= 0) return;
    const float rowProgress = static_cast<float>(z) / static_cast<float>(_amountZ);
    tilesRow->Tiles.reserve(static_cast<size_t>(2 * randWidthHalf));
    for (int index = 0; index < 2 * randWidthHalf; ++index) {
        // Runs from -randWidthHalf to randWidthHalf - 1, so a half width of 2 gives the offsets
        // -2, -1, 0 and 1.
        const int i = index - randWidthHalf;
        GameObject* object = _objectPooling ? _objectPooling->Borrow(kTileKey) : nullptr;
        // Sampled by the offset within the row and by the row's progress; neither the seed nor the
        // bends enter into the height.
        const float heightNoise = Noise::Perlin(static_cast<float>(i) * 0.25f * 0.5f, rowProgress * 0.5f);
        const Vec3 position{static_cast<float>(perlin_N + perlin2_N + i), TileHeight(z, heightNoise),
                            static_cast<float>(z + 5)};
        // Drawn before the object is checked, so a cell that gets no tile still uses up its random
        // draw.
        const Quat rotation = RandomQuarterTurn();
        if (!object) continue;
        Tile* tile = object->GetComponent<Tile>();
        if (!tile) {
            _objectPooling->Return(object);
            continue;
        }
        Place(*object, position, rotation);
        ShowSurface(*tile);
        tile->TilesRow = tilesRow;
        // The first tile has nothing on its left. For later ones the back of the list is still the
        // previous tile, because the new one is appended only after linking.
        if (i > -randWidthHalf && !tilesRow->Tiles.empty()) {
            if (Tile* previous = tilesRow->Tiles.back().Get()) {
                tile->Neighbors[Tile::kLeft] = previous;
                previous->Neighbors[Tile::kRight] = tile;
            }
        }
        tilesRow->Tiles.emplace_back(tile);
    }
}

void TilesGenerator::ShowSurface(Tile& tile) {
    // A tile that last served under a hole comes back whole.
    if (tile.Renderer && !tile.Renderer->activeSelf()) tile.Renderer->SetActive(true);
}

// Finds the tile by its x in the newest row; a column without a tile counts as clear. Only
// TileObject is looked at, so enemies go unnoticed here.
bool TilesGenerator::CheckIfClear(const Vec3& spawnPos) const {
    if (_tilesRows.empty()) return true;
    for (const Ref<Tile>& ref : _tilesRows.back()->Tiles) {
        const Tile* tile = ref.Get();
        if (tile && tile->transform().Position().x == spawnPos.x) return !tile->TileObject;
    }
    return true;
}

bool TilesGenerator::CheckIfFarFromFeatures(const Vec3& spawnPos) const {
    // With no row behind, the answer is no, which keeps kinds that need clearance off the very
    // first row.
    if (_tilesRows.size() < 2) return false;
    for (const Ref<Tile>& ref : _tilesRows[_tilesRows.size() - 2]->Tiles) {
        const Tile* tile = ref.Get();
        // Grass and leaves are TileObjects too but do not count as features, so they never block a
        // placement.
        if (!tile || !tile->TileObject || !tile->TileObjectIsFeature) continue;
        if (std::fabs(tile->transform().Position().x - spawnPos.x) <= 1.0f) return false;
    }
    return true;
}

float TilesGenerator::FeatureDangerLevel(int z, int minimumZ) const {
    float progress = 0.0f;
    // Avoids dividing by zero for a minimum of exactly 500, where progress stays 0. Otherwise
    // progress runs from the kind's own minimum row: minimum 100 at row 300 gives 200 / 400 = 0.5.
    if (minimumZ != kDangerRows) {
        progress = Clamp01((static_cast<float>(z) - static_cast<float>(minimumZ)) /
                           (static_cast<float>(kDangerRows) - static_cast<float>(minimumZ)));
    }
    return Clamp01(_dangersPerDistance.Evaluate(progress));
}

float TilesGenerator::EnemyDangerLevel(int z) const {
    // Measured from row 0 whatever the enemy's minimum row: row 250 reads the curve at 0.5, and
    // from row 500 on it is read at 1.
    const float progress = Clamp01(static_cast<float>(z) / static_cast<float>(kDangerRows));
    return Clamp01(_dangersPerDistance.Evaluate(progress));
}

// The row must have at least one tile. The reference drawn may be empty, so callers test the
// result for null.
Tile* TilesGenerator::PickTile(const TilesRow& tilesRow) const {
    const int index = Random::Range(0, static_cast<int>(tilesRow.Tiles.size()));
    return tilesRow.Tiles[static_cast<size_t>(index)].Get();
}

bool TilesGenerator::HasClearTile(const TilesRow& tilesRow) const {
    for (const Ref<Tile>& ref : tilesRow.Tiles) {
        if (ref && !ref->TileObject) return true;
    }
    return false;
}

// Makes a single attempt: if the tile drawn is unsuitable, this kind is left out of the row
// instead of trying another tile.
void TilesGenerator::GenerateFeature(TilesRow& tilesRow, int randWidthHalf,
                                     const TileFeatureData& featureData) {
    if (_z < featureData.MinimumZ) return;
    const float roll = Random::Range(0.0f, 1.0f);
    if (featureData.SpawnsByInterval) {
        // The zero interval is tested before the remainder, which would otherwise divide by zero.
        // An interval of 10 hits rows 10, 20 and 30, but not row 0.
        if (_z == 0 || featureData.SpawnInterval == 0 || _z % featureData.SpawnInterval != 0) return;
    } else {
        const float chance = featureData.IsDangerous ? ChanceAt(featureData.SpawnChanceRange,
                                                                FeatureDangerLevel(_z, featureData.MinimumZ))
                                                     : featureData.SpawnChance * _objectsIntensity;
        if (roll > chance) return;
    }
    // Caps features by width: a row of 8 tiles has a half width of 4 and takes at most 2, while a
    // half width of 2 or less takes none.
    if (tilesRow.NumOfFeatures >= randWidthHalf - 2) return;

    Tile* tile = PickTile(tilesRow);
    if (!tile) return;
    const Vec3 position = tile->transform().Position();
    if (featureData.RequiresClearance && !CheckIfFarFromFeatures(position)) return;
    if (!CheckIfClear(position)) return;
    // Comes after all the checks, so a refused placement has no borrowed object to give back.
    GameObject* feature = PlaceFeature(featureData, position);
    if (!feature) return;

    tile->TileObject = feature;
    tile->TileObjectIsFeature = true;
    tile->TileObjectIsPooled = featureData.RequiresPooling;
    // Only the surface is hidden. The tile stays in its row with its links, and ShowSurface
    // restores it at its next use.
    if (featureData.Key == TileFeatureData::kHoleKey && tile->Renderer) tile->Renderer->SetActive(false);
    ++tilesRow.NumOfFeatures;
}

GameObject* TilesGenerator::PlaceFeature(const TileFeatureData& featureData, const Vec3& position) {
    if (featureData.RequiresPooling) {
        GameObject* feature = _objectPooling ? _objectPooling->Borrow(featureData.Key) : nullptr;
        if (!feature) return nullptr;
        Place(*feature, position, RandomQuarterTurn());
        // A copy that switched itself off (an eaten bush) comes back whole on its new tile.
        if (!feature->activeSelf()) feature->SetActive(true);
        return feature;
    }
    const Quat rotation = RandomQuarterTurn();
    if (!featureData.Prefab) return nullptr;
    return &scene().Instantiate(featureData.Prefab, position, rotation);
}

void TilesGenerator::GenerateEnemy(TilesRow& tilesRow, const TileEnemyData& enemyData) {
    if (_z < enemyData.MinimumZ) return;
    const float roll = Random::Range(0.0f, 1.0f);
    if (roll > ChanceAt(enemyData.SpawnChanceRange, EnemyDangerLevel(_z))) return;
    Tile* tile = PickTile(tilesRow);
    if (!tile) return;
    const Vec3 position = tile->transform().Position();
    // The enemy test is separate because CheckIfClear sees only TileObject; without it two kinds
    // could share a tile.
    if (!CheckIfClear(position) || tile->TileEnemy || !enemyData.Prefab) return;
    tile->TileEnemy = &scene().Instantiate(enemyData.Prefab, position);
}

void TilesGenerator::GenerateTileEvent(TilesRow& tilesRow) {
    if (_z == 0 || _z % kEventRowSpacing != 0) return;
    Tile* tile = PickTile(tilesRow);
    if (!tile) return;
    const Vec3 position = tile->transform().Position();
    // There is no second try, so an event row whose drawn tile is taken goes without its event.
    if (!CheckIfClear(position) || !_tileEventPrefab) return;
    tilesRow.eventTile = &scene().Instantiate(_tileEventPrefab, position);
}

void TilesGenerator::GenerateGrassOnRow(TilesRow& tilesRow) {
    int grassCount = 0;
    // Stops early only when every tile is taken, which intensities above 1 could cause.
    while (HasClearTile(tilesRow)) {
        // Draws again until it meets a clear tile; the loop condition ensures there is one to
        // find.
        Tile* tile = PickTile(tilesRow);
        if (!tile) continue;
        const Vec3 position = tile->transform().Position();
        if (!CheckIfClear(position)) continue;
        GameObject* grass = _objectPooling ? _objectPooling->Borrow(kGrassKey) : nullptr;
        if (!grass) return;
        Place(*grass, position, kIdentityRotation);
        tile->TileObject = grass;
        tile->TileObjectIsPooled = true;
        ++grassCount;
        // Tested after placing, so even intensity 0 lays one tuft. At 0.75 the target is 1.5: one
        // tuft is too few and the second ends the loop.
        if (2.0f * _objectsIntensity <= static_cast<float>(grassCount)) return;
    }
}

void TilesGenerator::GenerateLeavesOnRow(TilesRow& tilesRow) {
    Tile* tile = PickTile(tilesRow);
    if (!tile) return;
    const Vec3 position = tile->transform().Position();
    if (!CheckIfClear(position)) return;
    GameObject* leaves = _objectPooling ? _objectPooling->Borrow(kLeavesKey) : nullptr;
    if (!leaves) return;
    Place(*leaves, position, kIdentityRotation);
    tile->TileObject = leaves;
    tile->TileObjectIsPooled = true;
}

void TilesGenerator::GenerateSpireOnRow(TilesRow& tilesRow) {
    const float roll = Random::Range(0.0f, 1.0f);
    if (roll > _spireChance || !_objectPooling) return;
    tilesRow.leftSpire = _objectPooling->Borrow(kSpireKey);
    tilesRow.rightSpire = _objectPooling->Borrow(kSpireKey);

    // Taking the front and back needs a non-empty row, which AddRowFront checks before calling.
    const Tile* first = tilesRow.Tiles.front().Get();
    const Tile* last = tilesRow.Tiles.back().Get();
    const int leftDepth = Random::Range(0, 5);
    const Quat leftTurn = RandomQuarterTurn();
    if (tilesRow.leftSpire && first) {
        // For a row on columns -2 to 1 the spires stand at x = -5 and x = 5, each sunk by its own
        // 0 to 4 units.
        Place(*tilesRow.leftSpire,
              first->transform().Position() + Vec3{-3.0f, -static_cast<float>(leftDepth), 0.0f}, leftTurn);
    }
    const int rightDepth = Random::Range(0, 5);
    const Quat rightTurn = RandomQuarterTurn();
    if (tilesRow.rightSpire && last) {
        Place(*tilesRow.rightSpire,
              last->transform().Position() + Vec3{4.0f, -static_cast<float>(rightDepth), 0.0f}, rightTurn);
    }
}

// Runs after the spires are borrowed so that it covers them too, and keeps the handles in the row
// for RemoveRowRear to stop.
void TilesGenerator::PunchRow(TilesRow& tilesRow) {
    tilesRow.punches.reserve(tilesRow.Tiles.size() + 2);
    for (const Ref<Tile>& ref : tilesRow.Tiles) {
        if (Tile* tile = ref.Get()) Punch(tilesRow, tile->gameObject());
    }
    if (tilesRow.leftSpire) Punch(tilesRow, *tilesRow.leftSpire);
    if (tilesRow.rightSpire) Punch(tilesRow, *tilesRow.rightSpire);
}

void TilesGenerator::Punch(TilesRow& tilesRow, GameObject& object) {
    // A separate duration for each object, so a row does not settle all at once.
    const float duration = Random::Range(0.4f, 1.0f);
    tilesRow.punches.push_back(
        tweens().PunchPosition(object.transform(), {0.0f, -1.0f, 0.0f}, duration, 10, 1.0f).Handle());
}
