/*
 * Pairs the stored fields of the actor rows with their names for engine::Fields and prepares what
 * Init derives from them. Init turns number texts into lists or maps through RowParse and copies
 * selected numbers into protect members. It must run after the stored fields are filled, and again
 * if they change, because nothing else here updates the derived members. Rows without derived
 * values have only Reflect.
 */
#include "data/tables/CharacterRows.h"

#include "data/tables/RowParse.h"

namespace varnos {

void ModelData::Init() { protectResourcesID = resourcesID; }

void ModelData::Reflect(engine::Fields& f) {
  f("id", id);
  f("nameLid", nameLid);
  f("icon", icon);
  f("modelType", modelType);
  f("resourcesID", resourcesID);
  f("actorPath", actorPath);
  f("talkPreview", talkPreview);
  f("uiPreview", uiPreview);
  f("weaponType", weaponType);
  f("attackType", attackType);
  f("attackRange", attackRange);
  f("race", race);
  f("bullettPath", bullettPath);
  f("bulletExplosionPath", bulletExplosionPath);
  f("attackSound", attackSound);
  f("dieSound", dieSound);
  f("gender", gender);
  f("quality", quality);
  f("initWeapon", initWeapon);
}

// Until this has run both lists are empty, so GetAwakeID answers 0 for any index and abilityList
// has no entries.
void PartnerData::Init() {
  mListAwakeID = RowParse::IntList(awakeIDs, "PartnerData", id, "awakeIDs");
  mListAbilitys = RowParse::IntList(abilitys, "PartnerData", id, "abilitys");
}

std::int32_t PartnerData::GetAwakeID(int awake) const {
  // With three steps the indexes 0 to 2 are valid and 3 gives 0. Unlike AbilityData::GetRankID,
  // which counts from 1, an index past the end is not cut to the last entry.
  if (awake < 0 || static_cast<std::size_t>(awake) >= mListAwakeID.size()) return 0;
  return mListAwakeID[static_cast<std::size_t>(awake)];
}

void PartnerData::Reflect(engine::Fields& f) {
  f("id", id);
  f("modelID", modelID);
  f("propertyID", propertyID);
  f("levelProperty", levelProperty);
  f("awakeIDs", awakeIDs);
  f("abilitys", abilitys);
  f("simpleNameLid", simpleNameLid);
}

// Only the experience is copied; the three gold prices are used as stored.
void PartnerLevelData::Init() { protectExp = exp; }

void PartnerLevelData::Reflect(engine::Fields& f) {
  f("id", id);
  f("exp", exp);
  f("sleepGold", sleepGold);
  f("xuyuanGold", xuyuanGold);
  f("ziShaGold", ziShaGold);
}

void PartnerAwakeData::Init() {
  // The map is keyed by the first number of a pair, so one key can hold only one amount.
  costMat = RowParse::IntDic(items, "PartnerAwakeData", id, "items");
}

void PartnerAwakeData::Reflect(engine::Fields& f) {
  f("id", id);
  f("maxLevel", maxLevel);
  f("items", items);
}

// abilitys and buffs stay as text in this row, whereas PartnerData::Init parses its abilitys into
// a list.
void MobData::Init() {
  protectTrackRange = trackRange;
  protectResourcesID = resourcesID;
}

void MobData::Reflect(engine::Fields& f) {
  f("id", id);
  f("modelID", modelID);
  f("propertyId", propertyId);
  f("sleep", sleep);
  f("level", level);
  f("scale", scale);
  f("abilitys", abilitys);
  f("buffs", buffs);
  f("resourcesID", resourcesID);
  f("resourcesType", resourcesType);
  f("boss", boss);
  f("atkType", atkType);
  f("moveType", moveType);
  f("closeDialogID", closeDialogID);
  f("trackRange", trackRange);
}

// The copied pair differs from that of MobData: here it is propertyId and level, while resourcesID
// has no copy.
void NpcData::Init() {
  protectPropertyId = propertyId;
  protectLevel = level;
}

void NpcData::Reflect(engine::Fields& f) {
  f("id", id);
  f("modelID", modelID);
  f("nameLid", nameLid);
  f("propertyId", propertyId);
  f("gameEvents", gameEvents);
  f("dialogIDs", dialogIDs);
  f("taskDialogIDs", taskDialogIDs);
  f("honorType", honorType);
  f("honorValue", honorValue);
  f("attackGameEvent", attackGameEvent);
  f("helpGameEvent", helpGameEvent);
  f("disappearGameEvent", disappearGameEvent);
  f("transferScene", transferScene);
  f("moveType", moveType);
  f("abilitys", abilitys);
  f("resourcesID", resourcesID);
  f("level", level);
  f("talkBurstType", talkBurstType);
  f("dieCreateItem", dieCreateItem);
  f("atkType", atkType);
  f("scale", scale);
  // This name starts with a capital, as the member does, unlike the other names in the row.
  f("TaskIDs", TaskIDs);
}

void SummonData::Init() {
  protectRound = round;
  protectMaxCount = maxCount;
  // Despite its name, mobid is text parsed into a map of number pairs, not a single id.
  dicGen = RowParse::IntDic(mobid, "SummonData", id, "mobid");
}

void SummonData::Reflect(engine::Fields& f) {
  f("id", id);
  f("round", round);
  f("mobid", mobid);
  f("type", type);
  f("maxCount", maxCount);
}

void PartnerQualityData::Init() {
  costMat = RowParse::IntDic(items, "PartnerQualityData", id, "items");
}

void PartnerQualityData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needLevel", needLevel);
  f("items", items);
  f("costGold", costGold);
}

// The source is needFriends although the copy is called protectExp; this row has no exp field.
void PartnerFriendsData::Init() { protectExp = needFriends; }

void PartnerFriendsData::Reflect(engine::Fields& f) {
  f("id", id);
  f("needFriends", needFriends);
  f("propertyID", propertyID);
}

void PlayerData::Reflect(engine::Fields& f) {
  f("id", id);
  f("level", level);
  f("exp", exp);
  f("abilityPoint", abilityPoint);
  f("property", property);
  f("deathGold", deathGold);
  f("deathExp", deathExp);
}

// levels and areaID are passed as text and not split here.
void LevelRelationData::Reflect(engine::Fields& f) {
  f("id", id);
  f("sceneName", sceneName);
  f("levels", levels);
  f("areaID", areaID);
}

}  // namespace varnos
