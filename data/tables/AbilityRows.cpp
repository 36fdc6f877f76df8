/*
 * Pairs the stored fields of each row with their names for engine::Fields and derives from them
 * the values Init adds: the parsed rank list, the cost map and the protect copies. Init reads the
 * stored fields, so they must hold their values before it runs. The derived members are not passed
 * to Reflect, and a later change to a stored field reaches them only through another Init.
 */
#include "data/tables/AbilityRows.h"

#include <algorithm>

#include "core/text/SharesUtil.h"
#include "data/tables/RowParse.h"

namespace varnos {

void AbilityData::Init() {
  if (abilityRankIDs.empty()) return;
  mListRanks = SharesUtil::GetIntListByComma(abilityRankIDs);
}

// With ranks 11,12,13, level 2 gives 12 and level 9 is cut to 3 and gives 13. Before Init has set
// the list the result is 0.
std::int32_t AbilityData::GetRankID(int level) const {
  if (!mListRanks) return 0;
  int top = std::min(maxLearnLevel(), level);
  // An empty list or a level below 1 makes top less than 1, which must not reach the index: top -
  // 1 cast to size_t would become a huge number.
  return top >= 1 ? (*mListRanks)[static_cast<std::size_t>(top - 1)] : 0;
}

void AbilityData::Reflect(engine::Fields& f) {
  f("id", id);
  f("abilityType", abilityType);
  f("icon", icon);
  f("desLID", desLID);
  f("nameLID", nameLID);
  f("releaseTarget", releaseTarget);
  f("atkType", atkType);
  f("abilityRankIDs", abilityRankIDs);
}

void AbilityRankData::Init() {
  protectIntParam = intParam;
  protectRateParam = rateParam;
  protectCountParam = countParam;
  protectProbability = probability;
  protectMaxIntParam = maxIntParam;
  protectRoundParam = roundParam;
  // The class name, row id and field name passed along tell which text is being parsed; they are
  // plain strings, so renaming needItem does not change them.
  costMat = RowParse::IntDic(needItem, "AbilityRankData", id, "needItem");
}

void AbilityRankData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needItem", needItem);
  f("probability", probability);
  f("countParam", countParam);
  f("rateParam", rateParam);
  f("intParam", intParam);
  f("maxIntParam", maxIntParam);
  f("roundParam", roundParam);
  f("stringParam", stringParam);
  f("mobIdParam", mobIdParam);
  f("buffId", buffId);
  f("propertyID", propertyID);
  f("pingFen", pingFen);
}

// Only the numbers copied here have a second member; roundType, propertyId and resistanceBuffID,
// for instance, exist only as stored.
void BuffData::Init() {
  protectIntParam = intParam;
  protectRateParam = rateParam;
  protectMaxOverlay = maxOverlay;
  protectRoundCount = roundCount;
  protectHpDamage = hpDamage;
  protectHpDamagePercent = hpDamagePercent;
  protectBuffParam = buffParam;
}

void BuffData::Reflect(engine::Fields& f) {
  f("id", id);
  f("icon", icon);
  f("buffStatus", buffStatus);
  f("intParam", intParam);
  f("rateParam", rateParam);
  f("buffParam", buffParam);
  f("hpDamage", hpDamage);
  f("hpDamagePercent", hpDamagePercent);
  f("roundCount", roundCount);
  f("propertyId", propertyId);
  f("desLanID", desLanID);
  f("nameLanID", nameLanID);
  f("buffEffectName", buffEffectName);
  f("effectPlace", effectPlace);
  f("maxOverlay", maxOverlay);
  f("atktype", atktype);
  f("negative", negative);
  f("roundType", roundType);
  f("buffType", buffType);
  f("ignoreShow", ignoreShow);
  f("resistanceBuffID", resistanceBuffID);
  f("removeBuffType", removeBuffType);
}

void FireWallData::Init() {
  protectRound = round;
  protectDamge = damge;
  protectRate = rate;
  protectCombinID = combinID;
}

void FireWallData::Reflect(engine::Fields& f) {
  f("id", id);
  f("effect", effect);
  f("damge", damge);
  f("round", round);
  f("rate", rate);
  f("atkType", atkType);
  f("combinID", combinID);
}

// round and highRound are copied separately, and neither is derived from the other.
void FlamethrowerData::Init() {
  protectCount = count;
  protectRound = round;
  protectHighRound = highRound;
  protectDamge = damge;
  protectRate = rate;
}

void FlamethrowerData::Reflect(engine::Fields& f) {
  f("id", id);
  f("count", count);
  f("round", round);
  f("highRound", highRound);
  f("damge", damge);
  f("rate", rate);
  f("atkType", atkType);
  f("normalResourcesID", normalResourcesID);
  f("highResourcesID", highResourcesID);
  f("effect", effect);
  f("sound", sound);
}

// neededItemID and neededItemAmount are text and stay unparsed, as this row has no Init.
void SkillData::Reflect(engine::Fields& f) {
  f("skillID", skillID);
  f("iconPath", iconPath);
  f("name", name);
  f("level", level);
  f("description", description);
  f("skillType", skillType);
  f("neededItemID", neededItemID);
  f("neededItemAmount", neededItemAmount);
  f("targetItemID", targetItemID);
  f("rewardID", rewardID);
  f("skillSubType", skillSubType);
}

void SkillPropertyData::Reflect(engine::Fields& f) {
  f("id", id);
  f("level", level);
  f("power", power);
  f("otherPower", otherPower);
  f("upgradeNeededPoint", upgradeNeededPoint);
}

}  // namespace varnos
