#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataTable.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of maps and of what happens on them: maps by scene name, groups, layout groups, areas
// and their conditions, portals, and the dreamland and endless rows.

// One map, keyed by its scene name.
class MapData {
 public:
  std::int32_t id = 0;
  std::string scene;
  std::int32_t nameLid = 0;
  std::int32_t mapType = 0;
  std::int32_t mapGroup = 0;
  std::int32_t mapLevel = 0;
  std::string mapResourceLimitCount;
  std::string tileAreas;
  std::string music;
  std::string challengeIds;
  std::int32_t curChallenge = 0;
  std::int32_t needPassChallenge = 0;
  std::int32_t Number = 0;
  std::string mercenaryLevel;

  std::int32_t protectTownLevel = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A group of maps.
class MapGroupData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;

  void Reflect(engine::Fields& f);
};

// Which tile-map group bundle holds a map layout; keyed by the layout's name.
class TileMapGroupData {
 public:
  std::string id;
  std::string groupName;

  void Reflect(engine::Fields& f);
};

// A map area that opens when all its conditions hold.
class MapTileAreaData {
 public:
  std::int32_t id = 0;
  std::int32_t tileAreaID = 0;
  std::int32_t gameEventID = 0;
  std::string conditions;

  std::int32_t protectTileAreaID = 0;
  std::int32_t protectGameEventID = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// One condition of a map area.
class MapTileAreaConditionData {
 public:
  std::int32_t id = 0;
  std::string pos;
  std::int32_t type = 0;
  std::int32_t intParam = 0;
  std::int32_t countParam = 0;
  std::int32_t roundParam = 0;

  std::int32_t protectType = 0;
  std::int32_t protectIntParam = 0;
  std::int32_t protectCountParam = 0;
  std::int32_t protectRoundParam = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A portal to another scene.
class PortalData {
 public:
  std::int32_t id = 0;
  std::string effect;
  std::string sceneName;
  std::int32_t xPos = 0;
  std::int32_t yPos = 0;
  std::int32_t leaveChallenge = 0;

  void Reflect(engine::Fields& f);
};

// A town's dreamland, keyed by the town number times 100.
class DreamlandData {
 public:
  std::int32_t id = 0;
  std::int32_t itemid = 0;
  std::string useitemid;

  void Init() {}

  void Reflect(engine::Fields& f);
};

// One floor of a town's endless mode, keyed by the town number times 1000 plus the floor.
class EndlessData {
 public:
  std::int32_t id = 0;
  std::int32_t rewardID = 0;

  void Init() {}

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class ClimbingTowerData {
 public:
  std::int32_t id = 0;
  std::string sceneName;
  std::int32_t mobLevel = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load; it has no id.
class LevelAwardData {
 public:
  std::string sceneName;
  std::int32_t rewardID = 0;
  std::int32_t dianTa = 0;
  std::int32_t xianJin = 0;
  std::int32_t nuChe = 0;
  std::int32_t touShiQi = 0;
  std::int32_t challengeLevel = 0;
  std::int32_t floor = 0;
  std::int32_t helpLid = 0;
  std::int32_t nameLid = 0;
  std::int32_t isTrain = 0;
  std::int32_t isBoss = 0;
  std::int32_t summonRound = 0;
  std::int32_t mobBuffID = 0;
  std::int32_t repeatReward = 0;
  std::int32_t exTurnExp = 0;
  std::int32_t exTurnGold = 0;
  std::int32_t skillPoint = 0;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(MapTable, MapData, scene)
VARNOS_DATA_TABLE(MapGroupTable, MapGroupData, id)
VARNOS_DATA_TABLE(TileMapGroupTable, TileMapGroupData, id)
VARNOS_DATA_TABLE(MapTileAreaTable, MapTileAreaData, id)
VARNOS_DATA_TABLE(MapTileAreaConditionTable, MapTileAreaConditionData, id)
VARNOS_DATA_TABLE(PortalTable, PortalData, id)
VARNOS_DATA_TABLE(DreamlandTable, DreamlandData, id)
VARNOS_DATA_TABLE(EndlessTable, EndlessData, id)
VARNOS_DATA_TABLE(ClimbingTowerTable, ClimbingTowerData, id)
VARNOS_DATA_TABLE(LevelAwardTable, LevelAwardData, sceneName)

}  // namespace varnos
