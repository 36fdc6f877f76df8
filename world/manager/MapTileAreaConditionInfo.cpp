/*
 * Evaluates one condition of a map event against the loaded map or against events fed to it. The
 * constructor turns the row's text into cells, which both paths then use. OnUpdateEvent collects
 * matching events whose number nowCount reports, while UpdateTileAreaTurn stores nothing and
 * counts afresh what holds at the moment. Neither sets isFinish; comparing the count with
 * countParam is the caller's part.
 */
#include "world/manager/MapTileAreaConditionInfo.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/base/Parse.h"
#include "core/text/SharesUtil.h"
#include "data/tables/RewardRows.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "world/manager/IMapRound.h"
#include "world/manager/TileMapManager.h"
#include "world/objects/SceneObj.h"

// The NPC test reads the actor's configuration id.
#include "actors/Actor.h"

namespace varnos {

namespace {

// The highest type whose pos is a list of cells. For greater types pos is not parsed as cells and
// mPosList stays empty.
constexpr std::int32_t kCellKinds = 99;

}  // namespace

// The row must not be null, as it is read at once. For "3,4;5;6,x;7,8" the cells are (3,4) and
// (7,8): "5" has too few parts and is skipped silently, "6,x" is logged and skipped.
MapTileAreaConditionInfo::MapTileAreaConditionInfo(
    std::shared_ptr<const MapTileAreaConditionData> data)
    : mData(std::move(data)) {
  if (mData->type > kCellKinds) return;
  for (std::string_view entry : engine::Split(mData->pos, ";", engine::EmptyFields::Drop)) {
    auto parts = engine::Split(entry, ",", engine::EmptyFields::Drop);
    if (parts.size() < 2) continue;
    auto x = Parse::Int32(parts[0]);
    auto y = Parse::Int32(parts[1]);
    if (!x || !y) {
      engine::Log::Error("MapTileAreaConditionData " + std::to_string(mData->id) + ": cell \"" +
                         std::string(entry) + "\" is not two numbers; left out");
      continue;
    }
    mPosList.push_back({*x, *y});
  }
}

bool MapTileAreaConditionInfo::OnUpdateEvent(MapTileAreaType type, std::int32_t xpos,
                                             std::int32_t ypos, std::int32_t param) {
  if (type != tileType()) return false;
  const XyNode cell{xpos, ypos};
  if (std::find(mPosList.begin(), mPosList.end(), cell) == mPosList.end()) return false;
  // An intParam of 0 accepts every parameter; otherwise the two must be equal.
  if (intParam() != 0 && param != intParam()) return false;
  const std::int32_t now = IMapRound::CurrentRound();
  // With roundParam 2 in round 5, an event of round 3 stays (5 - 3 = 2) and one of round 2 goes.
  // Old events are removed only when a new one matches, so nowCount is current right after this
  // method answers true. The subtraction is done in 64 bits so that it cannot overflow.
  if (roundParam() > 0) {
    std::erase_if(mListTileAreaEventNode, [&](const TileAreaEventNode& e) {
      return static_cast<std::int64_t>(now) - e.turn > roundParam();
    });
  }
  mListTileAreaEventNode.emplace_back(now, param);
  return true;
}

std::int32_t MapTileAreaConditionInfo::UpdateTileAreaTurn() const {
  const TileMapManager* map = TileMapManager::current();
  if (!map) return 0;
  switch (tileType()) {
    case MapTileAreaType::noMob: {
      std::int32_t count = 0;
      // Here pos lists mob ids, and each id absent from the map adds one, so an id listed twice
      // counts twice.
      for (std::int32_t mob : SharesUtil::GetIntListByComma(mData->pos))
        if (!map->HasMob(mob)) ++count;
      return count;
    }
    case MapTileAreaType::noMobAtAll:
      // The whole map is a single unit here, so the answer is 0 or 1 and pos plays no part.
      return map->GetMobCount() == 0 ? 1 : 0;
    default:
      break;
  }
  std::int32_t count = 0;
  for (const XyNode& cell : mPosList)
    if (CellHolds(*map, cell)) ++count;
  return count;
}

bool MapTileAreaConditionInfo::CellHolds(const TileMapManager& map, const XyNode& cell) const {
  // Gives null both for an empty cell and for an object without a resource row, so the floor and
  // wall tests fail in either case.
  auto resourceOf = [](const SceneObj* obj) { return obj ? obj->GetResourcesData() : nullptr; };
  switch (tileType()) {
    case MapTileAreaType::hasFloor: {
      auto row = resourceOf(map.GetRealSceneObj(1, cell.x, cell.y));
      return row && row->floorType == intParam();
    }
    case MapTileAreaType::hasWall: {
      auto row = resourceOf(map.GetRealSceneObj(3, cell.x, cell.y));
      return row && row->wallType == intParam();
    }
    case MapTileAreaType::noObject: {
      // For this kind intParam is the layer to look at, not a value to compare. A player standing
      // there still counts as no object.
      const SceneObj* obj = map.GetRealSceneObj(intParam(), cell.x, cell.y);
      return !obj || obj->sceneObjType == SceneObjType::Player;
    }
    case MapTileAreaType::hasPartner: {
      const SceneObj* obj = map.GetRealSceneObj(3, cell.x, cell.y);
      const TeamManager* team = TeamManager::Instance();
      // The object on the cell only shows that the player stands there; which partner it is comes
      // from the team.
      return obj && obj->sceneObjType == SceneObjType::Player && team &&
             team->partnerID() == intParam();
    }
    case MapTileAreaType::hasSurface:
      return map.GetRealSceneObj(2, cell.x, cell.y) != nullptr;
    case MapTileAreaType::hasNpc: {
      const Actor* actor = map.GetSceneActor(cell.x, cell.y);
      return actor && actor->sceneObjType == SceneObjType::NPC && actor->configID() == intParam();
    }
    default:
      // Event kinds count only the events fed to them.
      return false;
  }
}

}  // namespace varnos
