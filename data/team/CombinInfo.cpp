/*
 * Holds a recipe's progress and turns its level, stage and proficiency rows into limits,
 * parameters and description text. Both factories end in the same constructor, and the message one
 * then copies the making and using numbers. Nearly every query looks its row up afresh from the
 * current level or stage, so changing a public field takes effect at the next call. GetDes scans a
 * text and hands each placeholder to GetNameDes, which gets its numbers through GetLevelParam.
 */
#include "data/team/CombinInfo.h"

#include <algorithm>

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/tables/AbilityRows.h"
#include "data/tables/AttributeRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"

namespace varnos {

namespace {

constexpr const char* kMissing = "??";

std::string Text(std::int32_t id) { return LanguageManager::Instance().GetLanguage(id); }

}  // namespace

std::shared_ptr<CombinInfo> CombinInfo::NewCombinInfo(std::int32_t configID, std::int32_t level,
                                                      std::int32_t up) {
  auto row = ConfigRow<CombinData>(configID);
  if (!row) {
    Debuger::LogError("Can not find the Combin id = " + std::to_string(configID));
    return nullptr;
  }
  return std::make_shared<CombinInfo>(std::move(row), level, up);
}

// The shared factory has already logged a missing recipe row, so this overload just passes the
// nullptr on.
std::shared_ptr<CombinInfo> CombinInfo::NewCombinInfo(const MsgCombin& msg) {
  auto info = NewCombinInfo(msg.configID, msg.level, msg.up);
  if (!info) return nullptr;
  info->makeLevel = msg.makeLevel;
  info->makeExp = msg.makeExp;
  info->useLevel = msg.useLevel;
  info->useExp = msg.useExp;
  return info;
}

const std::shared_ptr<ItemInfo>& CombinInfo::itemInfo() {
  if (!itemBuilt_) {
    // The flag is set before the attempt, so an item that cannot be built is remembered as nullptr
    // and not tried again at every call.
    itemBuilt_ = true;
    mItemInfo = ItemInfo::NewItemInfo(mCombinData->protectTargetItem);
  }
  return mItemInfo;
}

std::shared_ptr<const CombinLevelData> CombinInfo::GetCombinLevelData(std::int32_t lv) const {
  return ConfigRow<CombinLevelData>(mCombinData->GetLevelID(lv));
}

std::shared_ptr<const CombinUpData> CombinInfo::GetCombinUpData(std::int32_t stage) const {
  std::int32_t id = mCombinData->GetUpID(stage);
  // Id 0 means there is no entry for the stage, so no row is looked up.
  return id == 0 ? nullptr : ConfigRow<CombinUpData>(id);
}

std::int32_t CombinInfo::maxLevel() const {
  auto stage = GetCombinUpData(up);
  return stage ? stage->maxLevel : 1;
}

// A missing stage row forbids both levelling and upgrading, even though maxLevel still reports 1
// in that case.
bool CombinInfo::CanLevel() const {
  auto stage = GetCombinUpData(up);
  return stage && level < stage->maxLevel;
}

bool CombinInfo::CanUp() const {
  auto stage = GetCombinUpData(up);
  // Stages count from 1, so up below the list size means a further stage exists. With 3 entries
  // and the cap reached, stage 2 can go up and stage 3 cannot. The max keeps a negative stage from
  // becoming a huge unsigned number.
  return stage && level >= stage->maxLevel &&
         static_cast<std::size_t>(std::max(up, 0)) < mCombinData->combinUpList().size();
}

std::int32_t CombinInfo::maxMakeExp() const {
  // The experience goal stands in the row of the next level: at makeLevel 2 row 3 is read. A
  // result of 0 means no next row was found, so callers must not divide by it unchecked.
  auto row = ConfigRow<CombinMakeProficiencyData>(makeLevel + 1);
  return row ? row->protectExp : 0;
}

std::int32_t CombinInfo::doubleMakeRate() const {
  // The bonus rate comes from the row of the level already reached, not from the next one as the
  // experience goal does.
  auto row = ConfigRow<CombinMakeProficiencyData>(makeLevel);
  return row ? row->protectDoubleRate : 0;
}

std::int32_t CombinInfo::maxUseExp() const {
  // Using follows the same split as making: the goal from the next level's row, the rate from the
  // current one.
  auto row = ConfigRow<CombinUseProficiencyData>(useLevel + 1);
  return row ? row->protectExp : 0;
}

std::int32_t CombinInfo::costIgnoreRate() const {
  auto row = ConfigRow<CombinUseProficiencyData>(useLevel);
  return row ? row->protectCostRate : 0;
}

std::int32_t CombinInfo::GetLevelParam(std::int32_t lv, ParamType type) const {
  auto row = GetCombinLevelData(lv);
  if (!row) return 0;
  switch (type) {
    case ParamType::probabilityParam:
      return row->protectProbability;
    case ParamType::intParam:
      return row->protectIntParam;
    case ParamType::rateParam:
      return row->protectRateParam;
    case ParamType::countParam:
      return row->protectCountParam;
    case ParamType::roundParam:
      return row->protectRoundParam;
    case ParamType::rangeParam:
      return row->protectRangeParam;
    case ParamType::buffID:
      return row->protectBuffID;
  }
  return 0;
}

std::int32_t CombinInfo::GetUpParam(std::int32_t stage, ParamType type) const {
  auto row = GetCombinUpData(stage);
  if (!row) return 0;
  switch (type) {
    case ParamType::probabilityParam:
      return row->protectProbability;
    case ParamType::intParam:
      return row->protectIntParam;
    case ParamType::rateParam:
      return row->protectRateParam;
    case ParamType::buffID:
      return row->protectBuffID;
    default:
      return 0;
  }
}

// Copies plain characters and swaps each closed placeholder for its text: "Hit {countParam} times"
// with a countParam of 3 becomes "Hit 3 times". A name that is opened but not closed is dropped
// from the output.
std::string CombinInfo::GetDes(const BagItemData& item, std::int32_t lv) const {
  const std::string text = Text(item.desLid);
  std::string out;
  std::string name;
  bool inName = false;
  for (char c : text) {
    if (c == '{') {
      inName = true;
      name.clear();
    } else if (c == '}') {
      // A "}" without its "{" repeats the last name: the buffer keeps it.
      out += GetNameDes(name, item, lv);
      inName = false;
    } else if (inName) {
      name += c;
    } else {
      out += c;
    }
  }
  return out;
}

std::string CombinInfo::GetNameDes(const std::string& name, const BagItemData& item,
                                   std::int32_t lv) const {
  // Built once on the first call and shared by all records; a new level parameter needs an entry
  // here before descriptions can use it.
  static const OrderedMap<std::string, ParamType> kParams = [] {
    OrderedMap<std::string, ParamType> m;
    m.Set("probability", ParamType::probabilityParam);
    m.Set("intParam", ParamType::intParam);
    m.Set("rateParam", ParamType::rateParam);
    m.Set("countParam", ParamType::countParam);
    m.Set("rangeParam", ParamType::rangeParam);
    m.Set("roundParam", ParamType::roundParam);
    return m;
  }();
  if (const ParamType* param = kParams.Find(name)) return std::to_string(GetLevelParam(lv, *param));
  if (name == "atkTypeDamageName")
    return LanguageManager::Instance().GetPropertyAtkTypeName(item.atkType);
  if (name == "atkTypePropertyName")
    return GameUtils::GetPropertyCnName(GameUtils::GetPropertyType(item.propertyAtkType()));
  if (name == "level") return std::to_string(level);
  if (name == "targetItemName") {
    // The item's protectMatID is used as a recipe id, and the name shown is that of the item this
    // recipe makes.
    auto recipe = ConfigRow<CombinData>(item.protectMatID);
    auto target = recipe ? ConfigRow<BagItemData>(recipe->protectTargetItem) : nullptr;
    return target ? Text(target->nameLid) : kMissing;
  }
  // The names handled below describe the buff whose id stands in the level row for lv.
  auto buff = ConfigRow<BuffData>(GetLevelParam(lv, ParamType::buffID));
  if (name == "buffRoundCount") return buff ? std::to_string(buff->protectRoundCount) : kMissing;
  if (name == "hpDamage") return buff ? std::to_string(buff->protectHpDamage) : kMissing;
  if (name == "hpDamagePercent")
    return buff ? std::to_string(buff->protectHpDamagePercent) : kMissing;
  auto set = buff ? GameUtils::GetPropertyAttributeSet(buff->propertyId, false) : nullptr;
  auto nameRow = ConfigRowByKey<PropertyNameData>(name);
  // The placeholder must be both a key of the property name table and an enumerator of
  // PropertyType, since one gives the scale and the other the value.
  auto type = engine::EnumParse<PropertyType>(name);
  if (!set || !nameRow || !type) return kMissing;
  // Integer division drops the remainder: 1250 with a perRate of 100 gives 12, shown as "12%" for
  // a rate property. The max avoids dividing by zero.
  std::int32_t value = set->GetAttributeValue(*type) / std::max(1, nameRow->perRate);
  return std::to_string(value) + (nameRow->isRateProperty >= 1 ? "%" : "");
}

std::string CombinInfo::GetUpDes() const {
  std::string out;
  for (std::int32_t s = 2; s <= up; ++s) {
    auto row = GetCombinUpData(s);
    if (!row) continue;
    if (s > 2) out += '\n';
    // The number follows the stage, not the lines written: at stage 4 without a row for stage 3,
    // the lines are numbered 1 and 3.
    out += std::to_string(s - 1) + "." + GameUtils::GetCombinUpDes(*row);
  }
  return out;
}

}  // namespace varnos
