#pragma once

#include <cstdint>
#include <vector>

#include "core/SceneObjType.h"
#include "data/tables/TileArea.h"
#include "data/tables/TileData.h"
#include "data/tables/TileMapTable.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "world/tilemap/SceneObjInfo.h"
#include "world/tilemap/TileOpenArea.h"

namespace varnos {

// How the map editor writes a layout table from a tile map's editor records; the game itself
// only reads tables.
class TileMapTableExport {
 public:
  // Empties the records, initial tiles, areas and random tiles (not the dreamland areas).
  static void ClearData(TileMapTable& table);
  // Appends a record for the cell; an editor record gives the relevance (its text read as a
  // decimal integer, 0 when it is none) and the facing.
  static void AddTileData(TileMapTable& table, std::int32_t layer, std::int32_t x, std::int32_t y,
                          std::int32_t spriteId, SceneObjType type, const SceneObjInfo* info);
  static void FillTileAreas(TileMapTable& table, const std::vector<TileOpenArea>& areas);
  // The stored keys of each layer area move to that area's layer.
  static TileArea MakeTileArea(const TileOpenArea& source);
  // The record's own kind, else the kind its sprite carries in the collection (None without).
  static SceneObjType GetSceneObjType(const TileData& data,
                                      const engine::SpriteCollectionData& collection);
};

}  // namespace varnos
