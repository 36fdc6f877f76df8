#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/MapRows.h"
#include "world/grid/XyNode.h"
#include "world/manager/MapTileAreaType.h"
#include "world/manager/TileAreaEventNode.h"

namespace varnos {

class TileMapManager;

// One condition of a pending map event. Event kinds (mob deaths, item uses, hero deaths on the
// listed cells) record matching events and keep those of the last roundParam rounds when it is
// positive; state kinds count, at each round end, the listed cells (or, above 100, the listed
// mob ids) for which their test holds on the map now.
class MapTileAreaConditionInfo {
 public:
  explicit MapTileAreaConditionInfo(std::shared_ptr<const MapTileAreaConditionData> data);

  // Cells of pos ("x,y;x,y", entries without both numbers skipped) for types up to 99.
  const std::vector<XyNode>& posList() const { return mPosList; }
  bool isFinish = false;

  MapTileAreaType tileType() const { return static_cast<MapTileAreaType>(mData->type); }
  std::int32_t intParam() const { return mData->intParam; }
  std::int32_t countParam() const { return mData->countParam; }
  std::int32_t roundParam() const { return mData->roundParam; }
  std::int32_t nowCount() const { return static_cast<std::int32_t>(mListTileAreaEventNode.size()); }
  const std::vector<TileAreaEventNode>& events() const { return mListTileAreaEventNode; }
  const MapTileAreaConditionData& data() const { return *mData; }

  // Records a matching event (its kind, a listed cell, the parameter when one is asked);
  // answers whether it did.
  bool OnUpdateEvent(MapTileAreaType type, std::int32_t xpos, std::int32_t ypos,
                     std::int32_t param);
  // The number of units that hold now on the map (0 without one).
  std::int32_t UpdateTileAreaTurn() const;

 private:
  bool CellHolds(const TileMapManager& map, const XyNode& cell) const;

  std::shared_ptr<const MapTileAreaConditionData> mData;
  std::vector<XyNode> mPosList;
  std::vector<TileAreaEventNode> mListTileAreaEventNode;
};

}  // namespace varnos
