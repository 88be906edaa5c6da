#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/math/Curve.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"
#include "world/ObjectPooling.h"
#include "world/TileEnemyData.h"
#include "world/TileFeatureData.h"
#include "world/TilesRow.h"

class Tile;

// Builds the endless strip: rows of tiles whose sideways bends and heights come from noise,
// dressed with features, enemies, event tiles and decoration, streamed forward one row at a
// time. Every pooled object is made when the generator is switched on; streaming reuses them.
class TilesGenerator : public Component {
public:
    Ref<ObjectPooling> _objectPooling;
    // Its root must carry a Tile whose Renderer is the tile's visible surface.
    Template _tilePrefab;
    // Rows built at start and kept from then on; also the scale of the noise inputs.
    int _amountZ = 1000;
    float _frequencyPercent = 0.13f;
    int _amplitude = 8;
    float _frequencyPercent2 = 0.01f;
    int _amplitude2 = 16;
    int _minWidth = 2;
    int _maxWidth = 4;
    Template _grassPrefab;
    Template _leavesPrefab;
    float _objectsIntensity = 0.0f;
    Template _spirePrefab;
    float _spireChance = 0.1f;
    Template _tileEventPrefab;
    // Tried on every new row in this order.
    std::vector<TileFeatureData> _featureDatas;
    std::vector<TileEnemyData> _enemyDatas;
    // Danger level by progress over the first 500 rows, read on [0, 1].
    Curve _dangersPerDistance;

    void OnEnable() override;

    // Builds the next row in front, with everything that goes on it.
    void AddRowFront();
    // Drops the rearmost row, giving its pooled objects back.
    void RemoveRowRear();

    // Builds the tiles of one row: 2 x randWidthHalf of them, shifted by both bends.
    void GenerateTilesOnRow(const std::shared_ptr<TilesRow>& tilesRow, int randWidthHalf, int perlin_N,
                            int perlin2_N, int z);
    // Whether the newest row's tile at spawnPos.x holds nothing.
    bool CheckIfClear(const Vec3& spawnPos) const;
    // Whether the row behind the newest has no feature within one tile of spawnPos.x.
    bool CheckIfFarFromFeatures(const Vec3& spawnPos) const;

    // Danger level in [0, 1] of row z for a dangerous feature kind with the given minimum row.
    float FeatureDangerLevel(int z, int minimumZ) const;
    // Danger level in [0, 1] of row z for an enemy kind.
    float EnemyDangerLevel(int z) const;

    // A noise sample mapped onto [0, 1] between the noise's taken bounds.
    static float NormalizedNoise(float noise);
    // The sideways shift of one bend, in whole tiles, from its normalised noise.
    static int BendOffset(float normalizedNoise, int amplitude);
    // World y of a tile of row z whose height noise is heightNoise.
    static float TileHeight(int z, float heightNoise);

    int GetSeed() const { return seed; }
    // Oldest (rearmost) row first, newest last.
    const std::deque<std::shared_ptr<TilesRow>>& GetTilesRows() const { return _tilesRows; }
    // Index of the next row to be built.
    int GetZ() const { return _z; }

private:
    void GenerateTilesRows();
    void FillPools();
    void LinkToPreviousRow();
    int PerlinOffset(int z, float frequencyPercent, int amplitude) const;
    // The first bend, moved just enough that the new row shares a column with the row behind.
    int ReachableBend(int perlin_N, int perlin2_N, int randWidthHalf) const;
    void ShowSurface(Tile& tile);

    void GenerateFeature(TilesRow& tilesRow, int randWidthHalf, const TileFeatureData& featureData);
    GameObject* PlaceFeature(const TileFeatureData& featureData, const Vec3& position);
    void GenerateEnemy(TilesRow& tilesRow, const TileEnemyData& enemyData);
    void GenerateTileEvent(TilesRow& tilesRow);
    void GenerateGrassOnRow(TilesRow& tilesRow);
    void GenerateLeavesOnRow(TilesRow& tilesRow);
    void GenerateSpireOnRow(TilesRow& tilesRow);
    void PunchRow(TilesRow& tilesRow);
    void Punch(TilesRow& tilesRow, GameObject& object);

    Tile* PickTile(const TilesRow& tilesRow) const;
    bool HasClearTile(const TilesRow& tilesRow) const;
    void ReleaseTile(Tile& tile);

    int seed = 0;
    std::deque<std::shared_ptr<TilesRow>> _tilesRows;
    int _z = 0;
};
