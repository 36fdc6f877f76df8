#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/objects/Fields.h"
#include "world/tilemap/TileInfo.h"
#include "world/tilemap/TileMapLayerSetting.h"

namespace varnos {

// The authored settings of a tile map: tile geometry, its layers and the per-sprite tables.
struct TileMapData {
  engine::Vector3 tileSize{1, 0.5f, 1};
  engine::Vector3 tileOrigin;
  // 0 rectangular, 1 staggered (game maps).
  std::int32_t tileType = 1;
  std::int32_t colorMode = 0;
  bool useSortingLayers = true;
  std::vector<TileMapLayerSetting> Layers;
  // Indexed by sprite id.
  std::vector<TileInfo> tileInfo;
  // Per sprite id: the resource path of an object spawned on each of its tiles, or empty.
  std::vector<std::string> tilePrefabs;

  void Reflect(engine::Fields& f) {
    f("tileSize", tileSize)("tileOrigin", tileOrigin)("tileType", tileType)("colorMode", colorMode);
    f("useSortingLayers", useSortingLayers)("Layers", Layers)("tileInfo", tileInfo)("tilePrefabs",
                                                                                    tilePrefabs);
  }
};

}  // namespace varnos
