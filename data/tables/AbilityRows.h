#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/tables/AbilityType.h"
#include "data/tables/BuffStatus.h"
#include "data/tables/DataTable.h"
#include "data/tables/PropertyAtkType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows behind combat effects: abilities and their ranks, buffs, and the two map hazards.

// An ability and the rank of each of its levels.
class AbilityData {
 public:
  std::int32_t id = 0;
  AbilityType abilityType = {};
  std::string icon;
  std::int32_t desLID = 0;
  std::int32_t nameLID = 0;
  std::int32_t releaseTarget = 0;
  PropertyAtkType atkType = {};
  std::string abilityRankIDs;

  // Unset, rather than an empty list, while abilityRankIDs is empty.
  std::optional<std::vector<std::int32_t>> mListRanks;

  void Init();
  int maxLearnLevel() const { return mListRanks ? static_cast<int>(mListRanks->size()) : 0; }
  // The rank of a level (from 1), the last rank above the highest level, 0 below level 1.
  std::int32_t GetRankID(int level) const;

  void Reflect(engine::Fields& f);
};

// The numbers of one level of an ability.
class AbilityRankData {
 public:
  std::int32_t id = 0;
  std::string needItem;
  std::int32_t probability = 0;
  std::int32_t countParam = 0;
  std::int32_t rateParam = 0;
  std::int32_t intParam = 0;
  std::int32_t maxIntParam = 0;
  std::int32_t roundParam = 0;
  std::string stringParam;
  std::string mobIdParam;
  std::int32_t buffId = 0;
  std::int32_t propertyID = 0;
  std::int32_t pingFen = 0;

  std::int32_t protectIntParam = 0;
  std::int32_t protectRateParam = 0;
  std::int32_t protectCountParam = 0;
  std::int32_t protectProbability = 0;
  std::int32_t protectMaxIntParam = 0;
  std::int32_t protectRoundParam = 0;
  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();

  void Reflect(engine::Fields& f);
};

// A timed status effect.
class BuffData {
 public:
  std::int32_t id = 0;
  std::string icon;
  BuffStatus buffStatus = {};
  std::int32_t intParam = 0;
  std::int32_t rateParam = 0;
  std::int32_t buffParam = 0;
  std::int32_t hpDamage = 0;
  std::int32_t hpDamagePercent = 0;
  std::int32_t roundCount = 0;
  std::int32_t propertyId = 0;
  std::int32_t desLanID = 0;
  std::int32_t nameLanID = 0;
  std::string buffEffectName;
  std::int32_t effectPlace = 0;
  std::int32_t maxOverlay = 0;
  PropertyAtkType atktype = {};
  std::int32_t negative = 0;
  std::int32_t roundType = 0;
  std::int32_t buffType = 0;
  std::int32_t ignoreShow = 0;
  std::int32_t resistanceBuffID = 0;
  std::int32_t removeBuffType = 0;

  std::int32_t protectIntParam = 0;
  std::int32_t protectRateParam = 0;
  std::int32_t protectMaxOverlay = 0;
  std::int32_t protectRoundCount = 0;
  std::int32_t protectHpDamage = 0;
  std::int32_t protectHpDamagePercent = 0;
  std::int32_t protectBuffParam = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A wall of fire that hurts whoever stands on its cell.
class FireWallData {
 public:
  std::int32_t id = 0;
  std::string effect;
  std::int32_t damge = 0;
  std::int32_t round = 0;
  std::int32_t rate = 0;
  PropertyAtkType atkType = {};
  std::int32_t combinID = 0;

  std::int32_t protectRound = 0;
  std::int32_t protectDamge = 0;
  std::int32_t protectRate = 0;
  std::int32_t protectCombinID = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A flamethrower on the map, burning normally and then at high strength.
class FlamethrowerData {
 public:
  std::int32_t id = 0;
  std::int32_t count = 0;
  std::int32_t round = 0;
  std::int32_t highRound = 0;
  std::int32_t damge = 0;
  std::int32_t rate = 0;
  PropertyAtkType atkType = {};
  std::int32_t normalResourcesID = 0;
  std::int32_t highResourcesID = 0;
  std::string effect;
  std::string sound;

  std::int32_t protectCount = 0;
  std::int32_t protectRound = 0;
  std::int32_t protectHighRound = 0;
  std::int32_t protectDamge = 0;
  std::int32_t protectRate = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load; it has no id.
class SkillData {
 public:
  std::int32_t skillID = 0;
  std::string iconPath;
  std::string name;
  std::int32_t level = 0;
  std::string description;
  std::int32_t skillType = 0;
  std::string neededItemID;
  std::string neededItemAmount;
  std::int32_t targetItemID = 0;
  std::int32_t rewardID = 0;
  std::int32_t skillSubType = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class SkillPropertyData {
 public:
  std::int32_t id = 0;
  std::int32_t level = 0;
  std::int32_t power = 0;
  std::int32_t otherPower = 0;
  std::int32_t upgradeNeededPoint = 0;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(AbilityTable, AbilityData, id)
VARNOS_DATA_TABLE(AbilityRankTable, AbilityRankData, id)
VARNOS_DATA_TABLE(BuffTable, BuffData, id)
VARNOS_DATA_TABLE(FireWallTable, FireWallData, id)
VARNOS_DATA_TABLE(FlamethrowerTable, FlamethrowerData, id)
VARNOS_DATA_TABLE(SkillTable, SkillData, skillID)
VARNOS_DATA_TABLE(SkillPropertyTable, SkillPropertyData, id)

}  // namespace varnos
