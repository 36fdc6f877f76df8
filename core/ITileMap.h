#pragma once

#include "core/TileMapLayer.h"
#include "platform/base/Vector3.h"

namespace varnos {

// What the core needs of the current map's sprite tile map, which the tile-map layer implements.
// Tiles are addressed by column and row of the map's staggered grid.
class ITileMap {
 public:
  virtual ~ITileMap() = default;

  // The world point of a cell (in cell coordinates).
  virtual engine::Vector3 CoordinateToPostion(int xPos, int yPos) const = 0;
  // The tile column and row under a world point, given in either case; true when the point lies
  // on the map.
  virtual bool GetTileAtPosition(const engine::Vector3& position, int& x, int& y) const = 0;
  // The index of the map layer named like the member.
  virtual int GetLayerIndex(TileMapLayer layer) = 0;
  // The renderer sorting order of a layer; 0 for an index without layer information.
  virtual int GetLayerSortingOrder(TileMapLayer layer) = 0;
  virtual int GetLayerSortingOrder(int layerIndex) const = 0;
};

}  // namespace varnos
