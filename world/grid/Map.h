#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/grid/FurnitureObj.h"

namespace varnos::Korbane {

// A grid map as its XML file stores it. The walk layer holds one cell value of GridMap per
// cell, row by row: cell (x, y) at x + y * width.
class Map {
 public:
  std::int32_t configID = 0;
  std::int32_t width = 0;
  // Spelt as the files spell it.
  std::int32_t heigth = 0;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::int32_t startPosition = 0;
  std::string terrainName;
  std::vector<FurnitureObj> furnitureObjs;
  // Nothing until read or first used; an empty layer is not the same as none.
  std::optional<std::vector<std::uint8_t>> navMeshLayer;

  // True when the cell is walkable and visible. A cell outside width x heigth or past the end
  // of the layer is not walkable.
  bool CanWalk(std::int32_t x, std::int32_t y);
  // Ignored for a cell outside the layer.
  void SetWalk(std::int32_t x, std::int32_t y, bool walk);

 private:
  // Creates a zeroed layer of width x heigth cells when there is none (an empty one when the
  // size is negative or too large); the layer index of the cell, or -1 outside it.
  std::int64_t LayerIndex(std::int32_t x, std::int32_t y);
};

}  // namespace varnos::Korbane
