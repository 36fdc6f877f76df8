#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MoveDirection.h"
#include "data/tables/EnemyArea.h"
#include "data/tables/SceneType.h"
#include "data/tables/TileArea.h"
#include "data/tables/TileData.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The layout of one map as the map editor wrote it: a data asset named after the map, stored in
// its tile-map group bundle. Read-only once Init has built the lookups.
class TileMapTable {
 public:
  // The map's size in tile columns and rows; objects must stand inside it.
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The entry cell when the map stage is given (0, 0).
  std::int32_t startX = 0;
  std::int32_t startY = 0;
  MoveDirection startDir = MoveDirection::Forward;
  SceneType sceneType = SceneType::Town;
  std::vector<TileData> tileDatas;
  // Tile keys of the objects present when the map is first built.
  std::vector<std::int32_t> initTiles;
  std::vector<TileArea> tileAreas;
  // Cell keys (layer 0) where server-created mobs are placed.
  std::vector<std::int32_t> randomTiles;
  // Dreamland: entry 0 the hero's entry cells, entries 1 to 4 the spawn groups 0 to 3.
  std::vector<EnemyArea> randomEnemyTiles;

  void Reflect(engine::Fields& f) {
    f("width", width)("height", height)("startX", startX)("startY", startY)("startDir", startDir)(
        "sceneType", sceneType)("tileDatas", tileDatas)("initTiles", initTiles)(
        "tileAreas", tileAreas)("randomTiles", randomTiles)("randomEnemyTiles", randomEnemyTiles);
  }

  // The longest side a layout may have: cells beyond it have no tile key of their own.
  static constexpr std::int32_t kMaxSide = 8192;

  // Checks a layout read from a bundle, logging each fault with the map's name: false (the
  // layout is refused) for a size outside 1 to kMaxSide or over GridMap::kMaxCells cells;
  // otherwise objects without an id, on a layer other than 0 to 3 or outside the map are
  // dropped, each with its cell, and the rest is kept.
  bool Check(const std::string& mapName);

  // Rebuilds the lookups: records and areas by id (a later one with the same id replaces the
  // earlier), and for each trigger cell the ids of the areas it triggers, in table order (an area
  // that lists a cell twice is listed twice).
  void Init();

  // The first record of tileDatas with that tile key, or nullptr.
  const TileData* GetTileData(std::int32_t key) const;
  const TileData* GetTileData(std::int32_t layer, std::int32_t x, std::int32_t y) const;
  // The first area with that id, or nullptr.
  const TileArea* GetTileArea(std::int32_t id) const;
  // The areas triggered at the cell, in order; ids without an area are skipped.
  std::vector<const TileArea*> GetTriggerArea(std::int32_t x, std::int32_t y) const;
  bool HasRandomTile(std::int32_t key) const;

  // The lookups, as indices into tileDatas and tileAreas (a copied table stays sound).
  const std::unordered_map<std::int32_t, std::size_t>& mDicTileDatas() const {
    return mDicTileDatas_;
  }
  const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& mTriggerOpenArea() const {
    return mTriggerOpenArea_;
  }
  const std::unordered_map<std::int32_t, std::size_t>& mDicAreas() const { return mDicAreas_; }

 private:
  std::unordered_map<std::int32_t, std::size_t> mDicTileDatas_;
  std::unordered_map<std::int32_t, std::vector<std::int32_t>> mTriggerOpenArea_;
  std::unordered_map<std::int32_t, std::size_t> mDicAreas_;
};

}  // namespace varnos
