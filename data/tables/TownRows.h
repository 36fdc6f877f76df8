#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/DataTable.h"
#include "data/tables/PropertyType.h"
#include "platform/objects/Fields.h"

namespace varnos {

// The rows of the town's long-running features: the technology tree, the science shop, hang-up
// gathering, mercenaries and life skills.

// A technology of the tree.
class TreeData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::string icon;
  std::int32_t maxLevel = 0;

  // Nothing fills it.
  std::optional<std::vector<std::int32_t>> mOpList;

  void Init() {}
  const std::vector<std::int32_t>* opList() const { return mOpList ? &*mOpList : nullptr; }

  void Reflect(engine::Fields& f);
};

// One level of a technology, keyed by the technology times 100 plus the level.
class TreeLevelData {
 public:
  std::int32_t id = 0;
  std::int32_t intParam = 0;
  std::int32_t probability = 0;
  std::int32_t cost = 0;
  std::string needCondition;

  void Init() {}
  // The text of a placeholder of the level's description; other names come back unchanged.
  std::optional<std::string> GetDetail(std::optional<std::string_view> name) const;

  void Reflect(engine::Fields& f);
};

// An item of the science shop.
class ScienceData {
 public:
  std::int32_t id = 0;
  std::string icon;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t needMoney = 0;
  std::int32_t needChangeID = 0;
  std::int32_t frontScience = 0;
  std::int32_t number = 0;
  std::int32_t addKorbaneShopCount = 0;
  std::int32_t addHangUpTime = 0;

  // Unaffordable until Init.
  std::int32_t protectNeedMoney = 999999;

  void Init() { protectNeedMoney = needMoney; }

  void Reflect(engine::Fields& f);
};

// A hang-up gathering spot.
class HangUpData {
 public:
  std::int32_t id = 0;
  std::int32_t needChallengeID = 0;
  std::int32_t needLiveSkill = 0;
  std::int32_t itemID = 0;
  std::int32_t cd = 0;
  std::int32_t rangeID = 0;

  void Reflect(engine::Fields& f);
};

// One band of life-skill value within a hang-up range group.
class HangUpRangeData {
 public:
  std::int32_t id = 0;
  std::int32_t startValue = 0;
  std::int32_t endValue = 0;
  std::int32_t minCount = 0;
  std::int32_t maxCount = 0;
  std::int32_t permillage = 0;

  void Reflect(engine::Fields& f);
};

// A mercenary expedition.
class MercenaryData {
 public:
  std::int32_t id = 0;
  std::int32_t needOpen = 0;
  std::int32_t nameLid = 0;
  std::string reward;
  std::int32_t oneTime = 0;
  std::int32_t eightTime = 0;
  std::int32_t needChapter = 0;
  std::int32_t needAchieve = 0;
  std::string tipLid;
  std::int32_t tipOneLid = 0;
  std::int32_t tipTwoLid = 0;
  std::string battleEffectiveness;

  void Reflect(engine::Fields& f);
};

// A life skill and the attributes its value is made of.
class LiveSkillData {
 public:
  std::int32_t id = 0;
  std::int32_t nameLid = 0;
  std::int32_t desLid = 0;
  std::int32_t cdLid = 0;
  std::string property;
  std::string icon;

  std::vector<std::pair<PropertyType, std::int32_t>> mListProperty;

  void Init();
  // (attribute, percent) pairs in text order.
  const std::vector<std::pair<PropertyType, std::int32_t>>& propertyList() const {
    return mListProperty;
  }

  void Reflect(engine::Fields& f);
};

// The experience of one level of the three life skills, keyed by level + 1.
class LiveSkillLevelData {
 public:
  std::int32_t id = 0;
  std::int32_t famu = 0;
  std::int32_t caiji = 0;
  std::int32_t wakuang = 0;

  void Init() {}

  void Reflect(engine::Fields& f);
};

VARNOS_DATA_TABLE(TreeTable, TreeData, id)
VARNOS_DATA_TABLE(TreeLevelTable, TreeLevelData, id)
VARNOS_DATA_TABLE(ScienceTable, ScienceData, id)
VARNOS_DATA_TABLE(HangUpTable, HangUpData, id)
VARNOS_DATA_TABLE(HangUpRangeTable, HangUpRangeData, id)
VARNOS_DATA_TABLE(MercenaryTable, MercenaryData, id)
VARNOS_DATA_TABLE(LiveSkillTable, LiveSkillData, id)
VARNOS_DATA_TABLE(LiveSkillLevelTable, LiveSkillLevelData, id)

}  // namespace varnos
