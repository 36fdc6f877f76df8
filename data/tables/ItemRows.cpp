/*
 * Prepares item, crafting and equipment rows for use after they are read. Reflect passes the raw
 * columns to the field visitor; Init then copies chosen numbers into the protect members and
 * parses packed text into lists and cost maps. CombinData also turns a level into the id of a
 * level row or an upgrade row. The copies and parsed members are not reflected, so they depend on
 * Init having run after the columns were filled.
 */
#include "data/tables/ItemRows.h"

#include "core/text/SharesUtil.h"
#include "data/tables/RowParse.h"

namespace varnos {

// These are snapshots: a later change to costMp, for example, does not show in protectCostMp until
// Init runs again. Columns such as price and repairCost have no copy.
void BagItemData::Init() {
  protectReleaseTarget = releaseTarget;
  protectReleaseType = releaseType;
  protectCostMp = costMp;
  protectAddCostMp = addCostMp;
  protectMatID = matID;
  protectItemValue = itemValue;
  protectMapUseLimit = mapUseLimit;
}

void BagItemData::Reflect(engine::Fields& f) {
  f("id", id);
  f("itemType", itemType);
  f("icon", icon);
  f("nameLid", nameLid);
  f("typeDesLid", typeDesLid);
  f("desLid", desLid);
  f("quality", quality);
  f("price", price);
  f("resourcesID", resourcesID);
  f("liveSkillID", liveSkillID);
  f("weaponType", weaponType);
  f("weaponPath", weaponPath);
  f("matID", matID);
  f("itemValue", itemValue);
  f("releaseTarget", releaseTarget);
  f("releaseType", releaseType);
  f("atkType", atkType);
  f("bullettPath", bullettPath);
  f("bulletExplosionPath", bulletExplosionPath);
  f("soundPath", soundPath);
  f("repairCost", repairCost);
  f("costMp", costMp);
  f("addCostMp", addCostMp);
  f("composeItemID", composeItemID);
  f("composeNeedCount", composeNeedCount);
  f("mapUseLimit", mapUseLimit);
  f("maxSlotNum", maxSlotNum);
}

// GetUpID reads the list built here, so it returns 0 for every level until this has run on a row
// with upgrades.
void CombinData::Init() {
  protectTargetItem = targetItem;
  mListCombinUp = SharesUtil::GetIntListByComma(upIDs);
  // The packed needItem text becomes the costMat map here, once per Init, so users of the costs
  // need not parse it again.
  costMat = RowParse::IntDic(needItem, "CombinData", id, "needItem");
}

// Level ids lie in blocks of 1000 chosen by levelIDs: with levelIDs 12, level 3 gives 12003. A
// level of 1000 would give 13000, which is level 0 of block 13. The level is not checked here, nor
// whether such a row exists.
std::int32_t CombinData::GetLevelID(int level) const {
  // Wraps at 32 bits like the game's other integer arithmetic.
  return static_cast<std::int32_t>(std::int64_t{level} + std::int64_t{levelIDs} * 1000);
}

// Levels count from 1 while the list counts from 0: with upIDs "501,502", level 1 gives 501, level
// 2 gives 502, and levels 0 and 3 give 0.
std::int32_t CombinData::GetUpID(int level) const {
  // The test for levels below 1 must come first, since a negative level cast to size_t would
  // become a huge number.
  if (level < 1 || static_cast<std::size_t>(level) > mListCombinUp.size()) return 0;
  return mListCombinUp[static_cast<std::size_t>(level - 1)];
}

void CombinData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needItem", needItem);
  f("levelIDs", levelIDs);
  f("upIDs", upIDs);
  f("targetItem", targetItem);
  f("combinType", combinType);
  f("groupID", groupID);
  f("order", order);
  f("makeAddExp", makeAddExp);
  f("useAddExp", useAddExp);
  f("exchangePoint", exchangePoint);
}

void CombinGroupData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
}

// Besides the cost map, each effect number gets its copy, so a new parameter column needs a line
// both here and in Reflect.
void CombinLevelData::Init() {
  protectProbability = probability;
  protectIntParam = intParam;
  protectRateParam = rateParam;
  protectCountParam = countParam;
  protectRoundParam = roundParam;
  protectRangeParam = rangeParam;
  protectBuffID = buffID;
  costMat = RowParse::IntDic(needItem, "CombinLevelData", id, "needItem");
}

void CombinLevelData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needItem", needItem);
  f("probability", probability);
  f("intParam", intParam);
  f("rateParam", rateParam);
  f("countParam", countParam);
  f("roundParam", roundParam);
  f("rangeParam", rangeParam);
  f("buffID", buffID);
}

// Upgrade rows carry fewer parameters than level rows, with no count, round or range. maxLevel is
// not copied and is read as it stands.
void CombinUpData::Init() {
  protectProbability = probability;
  protectIntParam = intParam;
  protectRateParam = rateParam;
  protectBuffID = buffID;
  costMat = RowParse::IntDic(needItem, "CombinUpData", id, "needItem");
}

void CombinUpData::Reflect(engine::Fields& f) {
  f("id", id);
  f("maxLevel", maxLevel);
  f("needItem", needItem);
  f("probability", probability);
  f("intParam", intParam);
  f("rateParam", rateParam);
  f("buffID", buffID);
  f("desLid", desLid);
}

void CombinUseProficiencyData::Init() {
  protectExp = exp;
  protectCostRate = costRate;
}

void CombinUseProficiencyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("exp", exp);
  f("costRate", costRate);
}

void CombinMakeProficiencyData::Init() {
  protectExp = exp;
  protectDoubleRate = doubleRate;
}

void CombinMakeProficiencyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("exp", exp);
  f("doubleRate", doubleRate);
}

void EquipSuitData::Init() {
  protectType = type;
  protectCount = count;
  protectAbility = ability;
}

void EquipSuitData::Reflect(engine::Fields& f) {
  f("id", id);
  f("type", type);
  f("count", count);
  f("ability", ability);
}

// This class and EquipSpecDropData have their tables in UnloadedTables, so no lookup finds their
// rows.
void EquipConditionData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needLevel", needLevel);
  f("itemID", itemID);
  f("property", property);
  f("type", type);
  f("value", value);
}

void EquipSpecDropData::Reflect(engine::Fields& f) {
  f("id", id);
  f("count", count);
  f("specProperty", specProperty);
}

}  // namespace varnos
