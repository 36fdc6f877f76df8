#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/MapRows.h"
#include "world/manager/MapTileAreaConditionInfo.h"
#include "world/manager/MapTileAreaType.h"

namespace varnos {

// One pending map event of the current map: finished once every condition is (never without
// conditions), then reported to the server with "cMapTileArea".
class MapTileAreaInfo {
 public:
  explicit MapTileAreaInfo(std::shared_ptr<const MapTileAreaData> data);

  // The event of that row, or none (logged) when the row is missing; condition ids without a
  // row are left out.
  static std::unique_ptr<MapTileAreaInfo> NewMapTileAreaInfo(std::int32_t configID);

  std::int32_t configID() const { return mMapTileAreaData->id; }
  std::int32_t tileAreaID() const { return mMapTileAreaData->tileAreaID; }
  std::int32_t gameEventID() const { return mMapTileAreaData->gameEventID; }
  bool isFinish() const;
  const std::vector<MapTileAreaConditionInfo>& conditions() const { return mListCondition; }

  // True when a condition finished during this call.
  bool OnUpdateEvent(MapTileAreaType type, std::int32_t xpos, std::int32_t ypos,
                     std::int32_t param);
  bool UpdateTileAreaTurn();
  // Sends "cMapTileArea" with the row's id (and holds the player's input until the answer).
  void OnFinish() const;

 private:
  std::shared_ptr<const MapTileAreaData> mMapTileAreaData;
  std::vector<MapTileAreaConditionInfo> mListCondition;
};

}  // namespace varnos
