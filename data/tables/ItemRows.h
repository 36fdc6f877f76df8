#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/OrderedMap.h"
#include "data/tables/DataTable.h"
#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of what the player owns and makes: items, crafting recipes with their steps and
// proficiency curves, and equipment suits.

// Every item, from equipment to the bombs placed on the map.
class BagItemData {
 public:
  std::int32_t id = 0;
  std::int32_t itemType = 0;
  std::string icon;
  std::int32_t nameLid = 0;
  std::int32_t typeDesLid = 0;
  std::int32_t desLid = 0;
  std::int32_t quality = 0;
  std::int32_t price = 0;
  std::int32_t resourcesID = 0;
  std::int32_t liveSkillID = 0;
  std::int32_t weaponType = 0;
  std::string weaponPath;
  std::int32_t matID = 0;
  std::int32_t itemValue = 0;
  std::int32_t releaseTarget = 0;
  std::int32_t releaseType = 0;
  std::int32_t atkType = 0;
  std::string bullettPath;
  std::string bulletExplosionPath;
  std::string soundPath;
  std::int32_t repairCost = 0;
  std::int32_t costMp = 0;
  std::int32_t addCostMp = 0;
  std::int32_t composeItemID = 0;
  std::int32_t composeNeedCount = 0;
  std::int32_t mapUseLimit = 0;
  std::int32_t maxSlotNum = 0;

  std::int32_t protectReleaseTarget = 0;
  std::int32_t protectReleaseType = 0;
  std::int32_t protectCostMp = 0;
  std::int32_t protectAddCostMp = 0;
  std::int32_t protectMatID = 0;
  std::int32_t protectItemValue = 0;
  std::int32_t protectMapUseLimit = 0;

  void Init();
  PropertyAtkType propertyAtkType() const { return static_cast<PropertyAtkType>(atkType); }

  void Reflect(engine::Fields& f);
};

// A crafting recipe.
class CombinData {
 public:
  std::int32_t id = 0;
  std::string needItem;
  std::int32_t levelIDs = 0;
  std::string upIDs;
  std::int32_t targetItem = 0;
  std::int32_t combinType = 0;
  std::int32_t groupID = 0;
  std::int32_t order = 0;
  std::int32_t makeAddExp = 0;
  std::int32_t useAddExp = 0;
  std::int32_t exchangePoint = 0;

  std::vector<std::int32_t> mListCombinUp;
  std::int32_t protectTargetItem = 0;
  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();
  // The CombinLevelData id of a recipe level.
  std::int32_t GetLevelID(int level) const;
  // The CombinUpData id of an upgrade level (from 1); 0 outside the list.
  std::int32_t GetUpID(int level) const;
  const std::vector<std::int32_t>& combinUpList() const { return mListCombinUp; }

  void Reflect(engine::Fields& f);
};

// A page of the crafting screen.
class CombinGroupData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;

  void Reflect(engine::Fields& f);
};

// The effect parameters of a crafted item at one recipe level.
class CombinLevelData {
 public:
  std::int32_t id = 0;
  std::string needItem;
  std::int32_t probability = 0;
  std::int32_t intParam = 0;
  std::int32_t rateParam = 0;
  std::int32_t countParam = 0;
  std::int32_t roundParam = 0;
  std::int32_t rangeParam = 0;
  std::int32_t buffID = 0;

  std::int32_t protectProbability = 0;
  std::int32_t protectIntParam = 0;
  std::int32_t protectRateParam = 0;
  std::int32_t protectCountParam = 0;
  std::int32_t protectRoundParam = 0;
  std::int32_t protectRangeParam = 0;
  std::int32_t protectBuffID = 0;
  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();

  void Reflect(engine::Fields& f);
};

// One upgrade step of a recipe.
class CombinUpData {
 public:
  std::int32_t id = 0;
  std::int32_t maxLevel = 0;
  std::string needItem;
  std::int32_t probability = 0;
  std::int32_t intParam = 0;
  std::int32_t rateParam = 0;
  std::int32_t buffID = 0;
  std::int32_t desLid = 0;

  std::int32_t protectProbability = 0;
  std::int32_t protectIntParam = 0;
  std::int32_t protectRateParam = 0;
  std::int32_t protectBuffID = 0;
  OrderedMap<std::int32_t, std::int32_t> costMat;

  void Init();

  void Reflect(engine::Fields& f);
};

// One level of a recipe's use proficiency, keyed by level + 1.
class CombinUseProficiencyData {
 public:
  std::int32_t id = 0;
  std::int32_t exp = 0;
  std::int32_t costRate = 0;

  std::int32_t protectExp = 0;
  std::int32_t protectCostRate = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// One level of a recipe's making proficiency, keyed by level + 1.
class CombinMakeProficiencyData {
 public:
  std::int32_t id = 0;
  std::int32_t exp = 0;
  std::int32_t doubleRate = 0;

  std::int32_t protectExp = 0;
  std::int32_t protectDoubleRate = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// A suit bonus: an ability held while enough slots of one colour are filled.
class EquipSuitData {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t count = 0;
  std::int32_t ability = 0;

  std::int32_t protectType = 0;
  std::int32_t protectCount = 0;
  std::int32_t protectAbility = 0;

  void Init();

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class EquipConditionData {
 public:
  std::int32_t id = 0;
  std::int32_t needLevel = 0;
  std::string itemID;
  PropertyType property = {};
  std::int32_t type = 0;
  std::int32_t value = 0;

  void Reflect(engine::Fields& f);
};

// Row of a table the client does not load.
class EquipSpecDropData {
 public:
  std::int32_t id = 0;
  std::int32_t count = 0;
  std::string specProperty;

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(BagItemTable, BagItemData, id)
VARNOS_DATA_TABLE(CombinTable, CombinData, id)
VARNOS_DATA_TABLE(CombinGroupTable, CombinGroupData, id)
VARNOS_DATA_TABLE(CombinLevelTable, CombinLevelData, id)
VARNOS_DATA_TABLE(CombinUpTable, CombinUpData, id)
VARNOS_DATA_TABLE(CombinUseProficiencyTable, CombinUseProficiencyData, id)
VARNOS_DATA_TABLE(CombinMakeProficiencyTable, CombinMakeProficiencyData, id)
VARNOS_DATA_TABLE(EquipSuitTable, EquipSuitData, id)
VARNOS_DATA_TABLE(EquipConditionTable, EquipConditionData, id)
VARNOS_DATA_TABLE(EquipSpecDropTable, EquipSpecDropData, id)

}  // namespace varnos
