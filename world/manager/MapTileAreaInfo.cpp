/*
 * Combines the conditions of one map event and tells when they are met. Events and round ends are
 * handed to each open condition, and one that reaches its countParam is marked finished for good,
 * even if its state later stops holding. OnFinish reports the event to the server; nothing here
 * calls it, so the caller checks isFinish first.
 */
#include "world/manager/MapTileAreaInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "platform/base/Log.h"
#include "world/manager/MapMessages.h"

namespace varnos {

MapTileAreaInfo::MapTileAreaInfo(std::shared_ptr<const MapTileAreaData> data)
    : mMapTileAreaData(std::move(data)) {
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return;
  // Ids without a row are left out.
  for (std::int32_t id : SharesUtil::GetIntListByComma(mMapTileAreaData->conditions))
    if (auto row = loader->GetConfigData<MapTileAreaConditionData>(id))
      mListCondition.emplace_back(std::move(row));
}

// Gives null when the row or the loader is missing, so callers must test the result.
std::unique_ptr<MapTileAreaInfo> MapTileAreaInfo::NewMapTileAreaInfo(std::int32_t configID) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<MapTileAreaData>(configID) : nullptr;
  if (!row) {
    engine::Log::Error("Can not find the MapTileAreaData id = " + std::to_string(configID));
    return nullptr;
  }
  return std::make_unique<MapTileAreaInfo>(std::move(row));
}

bool MapTileAreaInfo::isFinish() const {
  // True for an empty list: an event without conditions counts as finished.
  return std::all_of(mListCondition.begin(), mListCondition.end(),
                     [](const MapTileAreaConditionInfo& c) { return c.isFinish; });
}

bool MapTileAreaInfo::OnUpdateEvent(MapTileAreaType type, std::int32_t xpos, std::int32_t ypos,
                                    std::int32_t param) {
  // Tells whether this call finished at least one condition, not whether the whole event is done.
  bool finished = false;
  for (MapTileAreaConditionInfo& condition : mListCondition) {
    if (condition.isFinish) continue;
    if (condition.OnUpdateEvent(type, xpos, ypos, param) &&
        condition.nowCount() >= condition.countParam()) {
      condition.isFinish = true;
      finished = true;
    }
  }
  return finished;
}

bool MapTileAreaInfo::UpdateTileAreaTurn() {
  bool finished = false;
  for (MapTileAreaConditionInfo& condition : mListCondition) {
    if (condition.isFinish) continue;
    // With countParam 3, two holding cells leave the condition open and the next call counts again
    // from zero.
    if (condition.UpdateTileAreaTurn() >= condition.countParam()) {
      condition.isFinish = true;
      finished = true;
    }
  }
  return finished;
}

void MapTileAreaInfo::OnFinish() const { MapMessages::Instance().SendMapTileAreaReq(configID()); }

}  // namespace varnos
