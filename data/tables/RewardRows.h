#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataTable.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of what the player receives and of the resources lying on the maps.

// A reward: gold, experience, money and item rows.
class RewardData {
 public:
  std::int32_t id = 0;
  std::int32_t exp = 0;
  std::int32_t money = 0;
  std::int32_t gold = 0;
  std::int32_t partner = 0;
  std::string itemIds;

  void Reflect(engine::Fields& f);
};

// The items of a reward, as item,count entries separated by ';'.
class RewardItemData {
 public:
  std::int32_t id = 0;
  std::string itemId;

  void Reflect(engine::Fields& f);
};

// A map resource: a wall, floor, trap or bomb, and what working or destroying it leaves.
class ResourcesData {
 public:
  std::int32_t id = 0;
  std::int32_t rewardID = 0;
  std::int32_t liveSkill = 0;
  std::int32_t liveValue = 0;
  std::int32_t needTime = 0;
  std::int32_t needMp = 0;
  std::int32_t itemID = 0;
  std::int32_t propertyId = 0;
  std::int32_t floorType = 0;
  std::int32_t wallType = 0;
  std::string dissolveResources;
  std::int32_t liveSkillResources = 0;
  std::int32_t liveSkillResourcesType = 0;
  std::int32_t dieResources = 0;
  std::int32_t dieResourcesType = 0;
  std::int32_t cutCount = 0;
  std::int32_t cutResources = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t buffID = 0;
  std::int32_t cd = 0;
  std::int32_t costVp = 0;

  std::int32_t protectCD = 0;
  std::int32_t protectNeedTime = 0;
  std::int32_t protectNeedMp = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(RewardTable, RewardData, id)
VARNOS_DATA_TABLE(RewardItemTable, RewardItemData, id)
VARNOS_DATA_TABLE(ResourcesTable, ResourcesData, id)

}  // namespace varnos
